// SPDX-License-Identifier: GPL-2.0-or-later
// A handler that lets events run may see its own window unloaded by a click
// handled meanwhile (the puzzle's shuffle does): the window must stay in
// memory, unloaded, until the handler returns.
#include "runtime/Form.h"
#include "support/TestMain.h"

#include <QPointer>
#include <QTimer>

namespace {
class Ecran : public rt::Form {
public:
    Ecran() { setClientSize(200, 100); }
    int valeur = 7;
};
}

class TestFormLifetime : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unloadedDuringEventsLivesUntilTheHandlerReturns_data()
    {
        QTest::addColumn<int>("nesting");  // handlers around the one that lets events run
        QTest::newRow("one handler") << 0;
        QTest::newRow("inside another handler") << 1;
    }
    void unloadedDuringEventsLivesUntilTheHandlerReturns()
    {
        QFETCH(int, nesting);
        QPointer<Ecran> ecran(&rt::frm<Ecran>());
        ecran->Show();
        bool vuVivant = false;
        const std::function<void()> corps = [&] {
            // A click handled between two moves unloads the window.
            QTimer::singleShot(0, [&] { rt::runHandler([&] { ecran->Unload(); }); });
            for (int i = 0; i < 20; ++i) {
                rt::DoEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            vuVivant = ecran && ecran->isUnloaded() && ecran->valeur == 7;
        };
        std::function<void()> body = corps;
        for (int n = 0; n < nesting; ++n)
            body = [inner = body] {
                rt::DoEvents();
                inner();
            };
        QVERIFY(rt::runHandler(body));
        QVERIFY(vuVivant);
        // Back in the event loop: gone, and the next use starts afresh.
        QTRY_VERIFY(!ecran);
        QVERIFY(!rt::isLoaded<Ecran>());
        QVERIFY(!rt::frm<Ecran>().isUnloaded());
        delete rt::formSlot<Ecran>().data();
    }
};

ORBALIS_TEST_MAIN(TestFormLifetime)
#include "test_formlifetime.moc"
