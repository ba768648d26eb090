// SPDX-License-Identifier: GPL-2.0-or-later
// Renders the toolbar in its looks and a video frame to PNG files in
// $ORBALIS_BUILD_DIR/gallery/, to be looked at.
#include "controls/FXVid.h"
#include "controls/ImageList.h"
#include "controls/Toolbar.h"
#include "support/EuroToolbar.h"
#include "support/TestMain.h"
#include "test_fxvid.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

namespace {
using B = ToolbarButton;

// Three-band flags, enough to tell the buttons apart at a glance.
QImage flag(QColor a, QColor b, QColor c, bool vertical, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    const QColor bands[] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        if (vertical)
            p.fillRect(QRectF(size.width() * i / 3.0, 0, size.width() / 3.0 + 1, size.height()), bands[i]);
        else
            p.fillRect(QRectF(0, size.height() * i / 3.0, size.width(), size.height() / 3.0 + 1), bands[i]);
    }
    p.setPen(QColor(0, 0, 0, 90));
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

QList<QImage> flags(QSize size)
{
    const QColor k(20, 20, 20), r(206, 17, 38), y(255, 206, 0), w(Qt::white), g(0, 146, 70), b(0, 51, 153),
        o(255, 136, 62), s(0, 106, 167), l(0, 161, 222);
    return {flag(k, r, y, false, size), flag(r, w, r, false, size), flag(k, y, r, true, size),
            flag(r, w, r, false, size), flag(r, y, r, false, size), flag(w, l, w, false, size),
            flag(b, w, r, true, size),  flag(b, w, r, false, size), flag(l, w, l, false, size),
            flag(g, w, o, true, size),  flag(g, w, r, true, size),  flag(r, w, l, false, size),
            flag(r, w, b, false, size), flag(g, r, r, true, size),  flag(s, y, s, false, size)};
}

// A tool picture: a rounded tile of the program's blue with a yellow mark.
QImage tool(int kind, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 51, 153));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setPen(QPen(QColor(255, 204, 0), 2));
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 8, QFont::Bold));
    const char* marks[] = {"1", "2", "3", "€", "♪", "=", "?", "<"};
    p.drawText(image.rect(), Qt::AlignCenter, QString::fromUtf8(marks[kind]));
    return image;
}

const QStringList& kStates = testsupport::kToolbarStates;

QString galleryDir()
{
    const QString dir = qEnvironmentVariable("ORBALIS_BUILD_DIR", QDir::currentPath()) + "/gallery";
    QDir().mkpath(dir);
    return dir;
}

bool saved(const QImage& image, const QString& name)
{
    const QString path = galleryDir() + "/" + name;
    return image.save(path) && QImage(path).size() == image.size();
}
}

class TestGalleryMedia : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The euro screen's bar: a state and level 2 pressed, the song's check
    // button pressed, "Solution" disabled, the pointer on "Espagne".
    void euroToolbar()
    {
        QWidget window;
        window.setStyleSheet(QStringLiteral("background: #dfe7f7"));
        ImageList images(&window);
        for (const QImage& f : flags(QSize(22, 15)))
            images.addImage(f);
        images.addImage(tool(7, QSize(22, 15)));  // 16 Retour
        for (int k : {0, 1, 2, 6, 3, 4, 5})       // 17-19 levels, 20 Solution, 21 Euro, 22 song, 23 calculator
            images.addImage(tool(k, QSize(22, 15)));
        auto* bar = new Toolbar(&window);
        bar->setImageList(&images);
        testsupport::addEuroButtons(bar);
        window.resize(640, 30);
        bar->setGeometry(0, 0, 636, 30);
        window.show();
        bar->Buttons(7)->setValue(1);
        bar->Buttons(18)->setValue(1);
        bar->Buttons(21)->setValue(1);
        bar->Buttons(23)->setEnabled(false);
        QTest::mouseMove(bar, bar->buttonRect(5).center());
        const QImage shot = bar->grab().toImage();
        QVERIFY(saved(shot, "media_toolbar_euro.png"));
        // The three looks differ where no picture is: pressed, lit and plain edges.
        const auto edge = [&](int i) {
            return shot.pixelColor(bar->buttonRect(i).left() + 1, bar->buttonRect(i).center().y());
        };
        QVERIFY(edge(7) != edge(6));
        QVERIFY(edge(5) != edge(6));
        QVERIFY(edge(5) != edge(7));
    }

    // The quiz's bar: fifteen named flags in 280 x 58 px, France pressed.
    void quizToolbar()
    {
        QWidget window;
        window.setStyleSheet(QStringLiteral("background: #003399"));
        ImageList images(&window);
        for (const QImage& f : flags(QSize(16, 11)))
            images.addImage(f);
        auto* bar = new Toolbar(&window);
        bar->setImageList(&images);
        for (int i = 0; i < 15; ++i)
            bar->addButton(kStates[i], B::tbrButtonGroup, i + 1, kStates[i], kStates[i]);
        window.resize(300, 78);
        bar->setGeometry(10, 10, 280, 58);
        window.show();
        bar->Buttons(7)->setValue(1);
        const QImage shot = window.grab().toImage().scaled(600, 156, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QVERIFY(saved(shot, "media_toolbar_quiz.png"));
        QCOMPARE(bar->buttonRect(15).bottom() < 58, true);
    }

    // A clip frame in the identity sheet's video area (96 x 72 px), and
    // letterboxed in a wider area.
    void videoFrame()
    {
        QTemporaryDir dir;
        QVERIFY(testclip::write(dir.filePath("clip.avi")));
        QWidget window;
        window.setStyleSheet(QStringLiteral("background: #f4e9c8"));
        window.resize(330, 92);
        auto* sheet = new FXVid(&window);
        sheet->setGeometry(10, 10, 96, 72);
        auto* wide = new FXVid(&window);
        wide->setGeometry(120, 10, 200, 72);
        window.show();
        sheet->setFileName(dir.filePath("clip.avi"));
        wide->setFileName(dir.filePath("clip.avi"));
        QTRY_VERIFY_WITH_TIMEOUT(sheet->framesShown() >= 5 && wide->framesShown() >= 5, 3000);
        const QImage shot = window.grab().toImage();
        QVERIFY(saved(shot.scaled(660, 184, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), "media_video.png"));
        const QColor c = shot.pixelColor(10 + 48, 10 + 8);
        QVERIFY2(c.red() > 150 && c.blue() < 90, qPrintable(c.name()));  // the clip's red first half
        QCOMPARE(shot.pixelColor(125, 40), QColor(Qt::black));           // the wide area's side band
    }
};

ORBALIS_TEST_MAIN(TestGalleryMedia)
#include "test_gallery_media.moc"
