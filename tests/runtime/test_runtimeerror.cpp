// SPDX-License-Identifier: GPL-2.0-or-later
// A run-time error raised by a handler shows its French message box and ends
// the process with a non-zero status. The test runs itself as the program.
#include "runtime/Application.h"
#include "runtime/FieldReader.h"
#include "runtime/Files.h"
#include "runtime/Handler.h"
#include "runtime/MsgBox.h"
#include "runtime/RuntimeError.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <new>

namespace {
// In the child: answer the first message box that appears by its default
// button, after printing what it shows.
void answerBoxes()
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible())
                continue;
            QStringList buttons;
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            std::printf("BOX title=[%s] text=[%s] buttons=[%s] icon=%d\n", qUtf8Printable(box->windowTitle()),
                        qUtf8Printable(box->text()), qUtf8Printable(buttons.join(u'|')), int(box->icon()));
            std::fflush(stdout);
            box->defaultButton()->click();
        }
    });
    poll->start(20);
}

int child(int argc, char** argv, const QString& mode)
{
    rt::Application app(argc, argv);
    answerBoxes();
    if (mode == QStringLiteral("handler")) {
        QTimer::singleShot(
            0, [] { rt::readFileBytes(QStringLiteral("/nonexistent\\Data\\Apropos.txt"), rt::FileKind::Text); });
    } else if (mode == QStringLiteral("pastend")) {
        QTimer::singleShot(0, [] {
            rt::FieldReader r(QByteArray("un"), QStringLiteral("\\Data\\Court.txt"));
            r.next();
            r.next();
        });
    } else if (mode == QStringLiteral("internal")) {
        QTimer::singleShot(0, [] { throw std::logic_error("boom"); });
    } else if (mode == QStringLiteral("memory")) {
        QTimer::singleShot(0, [] { throw std::bad_alloc(); });
    } else if (mode == QStringLiteral("memoryAtStart")) {
        // As main runs the start, before the event loop.
        rt::runHandler([] { throw std::bad_alloc(); });
    } else if (mode == QStringLiteral("question")) {
        QTimer::singleShot(0, [] {
            const int r = rt::MsgBox(QStringLiteral("Tu veux quitter \"Orbalis ?\" ?"),
                                     rt::vbYesNo | rt::vbQuestion | rt::vbDefaultButton2);
            std::printf("ANSWER %d\n", r);
            rt::endProgram(r == rt::vbNo ? 0 : 3);
        });
    }
    return app.exec();
}
}

class TestRuntimeError : public QObject {
    Q_OBJECT

    struct Run {
        int status;
        QString out;
    };
    Run runChild(const char* mode)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QString::fromLatin1(mode)});
        if (!p.waitForFinished(20000)) {
            p.kill();
            return {-1, QStringLiteral("timeout")};
        }
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2,
                QString::fromUtf8(p.readAllStandardOutput())};
    }

private Q_SLOTS:
    void missingFileInAHandler()
    {
        const Run r = runChild("handler");
        QCOMPARE(r.status, 1);
        QVERIFY2(r.out.contains(QStringLiteral("text=[Erreur d'exécution\u00a0: fichier introuvable\n")),
                 qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("/nonexistent/Data/Apropos.txt")), qPrintable(r.out));
        QVERIFY(r.out.contains(QStringLiteral("title=[Orbalis]")));
        QVERIFY(r.out.contains(QStringLiteral("buttons=[OK]")));
    }

    void readPastEnd()
    {
        const Run r = runChild("pastend");
        QCOMPARE(r.status, 1);
        QVERIFY2(r.out.contains(QStringLiteral("lecture au-delà de la fin du fichier")), qPrintable(r.out));
        QVERIFY(r.out.contains(QStringLiteral("Court.txt")));
    }

    void internalErrorIsNoCrash()
    {
        const Run r = runChild("internal");
        QCOMPARE(r.status, 1);
        QVERIFY2(r.out.contains(QStringLiteral("erreur interne : boom")), qPrintable(r.out));
    }

    // Memory run out is the error box, never an abort, before the event
    // loop as in it.
    void outOfMemoryIsTheBox_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::newRow("in a handler") << QByteArray("memory");
        QTest::newRow("at start") << QByteArray("memoryAtStart");
    }
    void outOfMemoryIsTheBox()
    {
        QFETCH(QByteArray, mode);
        const Run r = runChild(mode.constData());
        QCOMPARE(r.status, 1);
        QVERIFY2(r.out.contains(QStringLiteral("text=[Erreur d'exécution\u00a0: mémoire insuffisante")),
                 qPrintable(r.out));
    }

    void questionBoxInFrenchWithNoAsDefault()
    {
        const Run r = runChild("question");
        QVERIFY2(r.out.contains(QStringLiteral("buttons=[&Oui|&Non]")), qPrintable(r.out));
        QVERIFY(r.out.contains(QStringLiteral("text=[Tu veux quitter \"Orbalis ?\" ?]")));
        QVERIFY(r.out.contains(QStringLiteral("icon=%1").arg(int(QMessageBox::Question))));
        // The default button answered: No.
        QVERIFY(r.out.contains(QStringLiteral("ANSWER %1").arg(rt::vbNo)));
        QCOMPARE(r.status, 0);
    }
};

int main(int argc, char** argv)
{
    if (argc >= 3 && QByteArray(argv[1]) == "--child")
        return child(argc, argv, QString::fromLatin1(argv[2]));
    QCoreApplication app(argc, argv);
    TestRuntimeError tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "test_runtimeerror.moc"
