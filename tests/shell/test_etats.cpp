// SPDX-License-Identifier: GPL-2.0-or-later
// The states' flags, as the toolbars of four screens take them: each at the
// size asked, the same picture every time it is asked again, and a screen
// that draws over its copy changes no other screen's.
#include "controls/ImageList.h"
#include "shell/Etats.h"
#include "support/TestMain.h"

#include <QImage>
#include <QPainter>

namespace {
// The flag as its file gives it, at that size.
QImage fromItsFile(int i, QSize size)
{
    const QImage file(
        QStringLiteral(":/controls/images/flags/%1.png").arg(QLatin1String(Etats::kEtats[std::size_t(i)].drapeau)));
    return file.size() == size ? file : file.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
}

class TestEtats : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachSizeHasItsOwnFlags_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("the toolbars' size") << Etats::kTailleDrapeau;
        QTest::newRow("the quiz's size, asked in between") << QSize(40, 27);
        QTest::newRow("the toolbars' size again") << Etats::kTailleDrapeau;
        QTest::newRow("smaller") << QSize(10, 7);
    }
    void eachSizeHasItsOwnFlags()
    {
        QFETCH(QSize, size);
        for (int i = 0; i < Etats::kNombre; ++i) {
            const QImage flag = Etats::drapeau(i, size);
            QCOMPARE(flag.size(), size);
            QCOMPARE(flag, fromItsFile(i, size));
        }
    }

    void aFlagAskedAgainIsTheSamePicture()
    {
        ImageList a, b;
        const int first = Etats::ajouterDrapeaux(&a);
        Etats::ajouterDrapeaux(&b);
        for (int i = 0; i < Etats::kNombre; ++i)
            QCOMPARE(a.ListImages(first + i).cacheKey(), b.ListImages(first + i).cacheKey());
        // Another state's flag is another picture.
        QVERIFY(Etats::drapeau(0, Etats::kTailleDrapeau).cacheKey() !=
                Etats::drapeau(1, Etats::kTailleDrapeau).cacheKey());
    }

    void drawingOverOneCopyLeavesTheOthers()
    {
        QImage mine = Etats::drapeau(6, Etats::kTailleDrapeau);
        {
            QPainter p(&mine);
            p.fillRect(mine.rect(), Qt::magenta);
        }
        QCOMPARE(Etats::drapeau(6, Etats::kTailleDrapeau), fromItsFile(6, Etats::kTailleDrapeau));
        QVERIFY(Etats::drapeau(6, Etats::kTailleDrapeau) != mine);
    }
};

ORBALIS_TEST_MAIN(TestEtats)
#include "test_etats.moc"
