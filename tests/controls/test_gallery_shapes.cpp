// SPDX-License-Identifier: GPL-2.0-or-later
// Renders every look and effect of FXShape and FXLabel to PNG files in
// $ORBALIS_BUILD_DIR/gallery/, to be looked at, and checks that the looks
// that must differ do differ.
#include "controls/FXLabel.h"
#include "controls/FXShape.h"
#include "controls/ShapeClock.h"
#include "runtime/Application.h"
#include "runtime/Types.h"
#include "support/TestMain.h"

#include <QDir>
#include <QPainter>

namespace {
const QString kData = QStringLiteral(ORBALIS_DATA_DIR);

// A stand-in for a form: a fixed picture behind the controls.
class Backdrop : public QWidget {
public:
    explicit Backdrop(QImage picture) : picture_(std::move(picture)) { resize(picture_.size()); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture_); }

private:
    QImage picture_;
};

QString galleryDir()
{
    QString base = qEnvironmentVariable("ORBALIS_BUILD_DIR");
    if (base.isEmpty())
        base = QDir::tempPath();
    const QString dir = base + QStringLiteral("/gallery");
    QDir().mkpath(dir);
    return dir;
}

QImage grabOf(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

void save(const QImage& img, const QString& name)
{
    QVERIFY2(img.save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")), qPrintable(name));
}

QImage picture(const QString& relative, QSize fallbackSize, QColor fallback)
{
    QImage img(kData + relative);
    if (img.isNull()) {
        img = QImage(fallbackSize, QImage::Format_RGB32);
        img.fill(fallback);
    }
    return img.convertToFormat(QImage::Format_RGB32);
}

// A sea and two painted countries for the map layer: the layer itself draws
// only its lit spot.
QImage seaWithLand(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient sea(0, 0, 0, size.height());
    sea.setColorAt(0, QColor(0x9C, 0xCF, 0xF0));
    sea.setColorAt(1, QColor(0x5A, 0x9E, 0xD6));
    p.fillRect(img.rect(), sea);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xB8, 0xD8, 0x8C));
    p.setPen(QPen(QColor(0x6E, 0x8B, 0x4A), 1));
    p.drawPolygon(QPolygonF({{20, 20}, {80, 20}, {80, 80}, {20, 80}}));
    p.drawPolygon(QPolygonF({{120, 20}, {160, 20}, {160, 60}, {120, 60}}));
    p.drawPolygon(
        QPolygonF({{220, 20}, {260, 20}, {260, 140}, {340, 140}, {340, 20}, {380, 20}, {380, 180}, {220, 180}}));
    return img;
}

// A calm night-blue page with a few stars, like the text screens' backgrounds.
QImage textPage(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, size.width() * 0.3, size.height());
    g.setColorAt(0, QColor(0x0B, 0x2E, 0x7A));
    g.setColorAt(1, QColor(0x1D, 0x5F, 0xC4));
    p.fillRect(img.rect(), g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 204, 0, 90));
    for (int i = 0; i < 12; ++i)
        p.drawEllipse(QPointF((i * 97) % size.width(), (i * 53) % size.height()), 2.0, 2.0);
    return img;
}

constexpr char kGalleryMap[] = "hotspots 1\nsize 400 200\n"
                               "spot 0 Archipel\npoly 20,20 80,20 80,80 20,80\npoly 120,20 160,20 160,60 120,60\n"
                               "spot 1 Baie\npoly 220,20 260,20 260,140 340,140 340,20 380,20 380,180 220,180\n";

QImage scaledUp(const QImage& img, int factor)
{
    return img.scaled(img.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Several images side by side on a light sheet, for one look at a group.
QImage sheet(const std::vector<QImage>& parts, int gap = 8)
{
    int w = gap, h = 0;
    for (const QImage& i : parts) {
        w += i.width() + gap;
        h = std::max(h, i.height());
    }
    QImage out(w, h + 2 * gap, QImage::Format_RGB32);
    out.fill(QColor(0xEE, 0xEE, 0xEE));
    QPainter p(&out);
    int x = gap;
    for (const QImage& i : parts) {
        p.drawImage(x, gap, i);
        x += i.width() + gap;
    }
    return out;
}
}

class TestGalleryShapes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { controls::effectclock::setManual(true); }

    void menuLayerWithHighlightPicture()
    {
        Backdrop form(picture(QStringLiteral("/Sommaire/sommaire.gif"), QSize(640, 480), QColor(0x00, 0x33, 0x99)));
        FXShape layer(&form);
        layer.setGeometry(120, 49, 415, 390);
        layer.setPicture(picture(QStringLiteral("/Sommaire/sommaire2.gif"), QSize(415, 390), QColor(0xFF, 0xCC, 0)));
        if (QFile::exists(kData + QStringLiteral("/Hspot/Hspot.HSP"))) {
            layer.setHotSpotFile(kData + QStringLiteral("/Hspot/Hspot.HSP"));
        } else {
            controls::HotSpotMap map;
            QVERIFY(
                map.parse(QByteArray("hotspots 1\nsize 415 390\nspot 0\npoly 10,10 100,10 100,120 10,120\n"), nullptr));
            layer.setHotSpotMap(map);
        }
        const QImage none = grabOf(form);
        layer.setHotSpotLit(0);
        layer.setHotSpotEffect(0);
        const QImage plain = grabOf(form);
        layer.setHotSpotEffect(20);
        const QImage glow = grabOf(form);
        save(none, QStringLiteral("menu_nothing_lit"));
        save(plain, QStringLiteral("menu_lit_effect0"));
        save(glow, QStringLiteral("menu_lit_effect20"));
        save(scaledUp(sheet({plain.copy(110, 40, 130, 150), glow.copy(110, 40, 130, 150)}), 3),
             QStringLiteral("menu_lit_effect0_effect20_x3"));
        QVERIFY(plain != none);
        QVERIFY(glow != plain);
        layer.setHotSpotLit(12);
        QCOMPARE(grabOf(form), none);
    }

    void mapLayerWithoutHighlightPicture()
    {
        Backdrop form(seaWithLand(QSize(400, 200)));
        FXShape layer(&form);
        layer.setGeometry(0, 0, 400, 200);
        controls::HotSpotMap map;
        QVERIFY(map.parse(QByteArray(kGalleryMap), nullptr));
        layer.setHotSpotMap(map);
        const QImage none = grabOf(form);
        std::vector<QImage> parts;
        for (int spot : {0, 1}) {
            layer.setHotSpotLit(rt::Integer(spot));
            layer.setHotSpotEffect(0);
            const QImage plain = grabOf(form);
            layer.setHotSpotEffect(20);
            const QImage glow = grabOf(form);
            QVERIFY(plain != none);
            QVERIFY(glow != plain);
            parts.push_back(plain);
            parts.push_back(glow);
        }
        save(sheet(parts), QStringLiteral("map_tint_effect0_effect20"));
    }

    void buttons()
    {
        Backdrop form(picture(QStringLiteral("/Sommaire/sommaire.gif"), QSize(640, 480), QColor(0x00, 0x33, 0x99))
                          .copy(0, 400, 200, 80));
        std::vector<QImage> parts;
        QImage looks[3];
        for (const QString& caption : {QStringLiteral("A propos"), QStringLiteral("Quitter"), QStringLiteral(">>")}) {
            FXShape b(&form);
            b.setAppearance(FXShape::Appearance::Button);
            b.setGeometry(10, 10, caption == QStringLiteral(">>") ? 32 : 42, caption == QStringLiteral(">>") ? 30 : 32);
            b.Font().setSize(8);
            b.Font().setBold(true);
            b.setCaption(caption);
            for (int look = 0; look < 3; ++look) {
                b.setButtonLook(rt::Integer(look));
                looks[look] = grabOf(b);
                parts.push_back(looks[look]);
            }
            QVERIFY(looks[0] != looks[1] && looks[1] != looks[2] && looks[0] != looks[2]);
        }
        save(scaledUp(sheet(parts), 3), QStringLiteral("buttons_small_looks012_x3"));

        parts.clear();
        FXShape topic(&form);
        topic.setAppearance(FXShape::Appearance::Button);
        topic.setGeometry(0, 0, 160, 44);
        topic.Font().setSize(10);
        topic.Font().setBold(true);
        topic.setCaption(QStringLiteral("Le traité de Rome"));
        for (int look = 0; look < 3; ++look) {
            topic.setButtonLook(rt::Integer(look));
            parts.push_back(grabOf(topic));
        }
        topic.setButtonLook(1);
        topic.setHeld(true);
        const QImage held = grabOf(topic);
        QVERIFY(held != parts[1]);
        parts.push_back(held);
        save(scaledUp(sheet(parts), 2), QStringLiteral("buttons_topic_looks012_held_x2"));
    }

    void captionBoxes()
    {
        Backdrop form(picture(QStringLiteral("/Sommaire/sommaire.gif"), QSize(640, 480), QColor(0x00, 0x33, 0x99))
                          .copy(0, 0, 640, 200));
        FXShape title(&form), question(&form), score(&form), plain(&form);
        title.setAppearance(FXShape::Appearance::Box);
        title.setGeometry(11, 9, 211, 31);
        title.Font().setSize(14);
        title.Font().setBold(true);
        title.setForeColor(rt::rgb(0x00, 0x33, 0x99));
        title.setCaption(QStringLiteral("Le Quiz de l'Union"));
        score.setAppearance(FXShape::Appearance::Box);
        score.setBackColor(rt::rgb(0xFF, 0xCC, 0x00));
        score.setGeometry(387, 12, 73, 31);
        score.Font().setSize(12);
        score.Font().setBold(true);
        score.setCaption(QStringLiteral("3 / 10"));
        question.setAppearance(FXShape::Appearance::Box);
        question.setGeometry(17, 101, 603, 40);
        question.setCaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        question.Font().setSize(10);
        question.setCaption(QStringLiteral(" Quelle est la capitale de la Finlande, pays du Nord de l'Europe "
                                           "où le soleil ne se couche presque pas en été ?"));
        question.setEnabled(false);  // as the quiz leaves it: still readable
        plain.setGeometry(240, 150, 200, 40);
        plain.Font().setSize(12);
        plain.setForeColor(rt::rgb(255, 255, 255));
        plain.setCaption(2.5);
        save(grabOf(form), QStringLiteral("caption_boxes"));
        QCOMPARE(plain.Caption(), QStringLiteral("2.5"));
    }

    void pictureEffectsMidway()
    {
        const QImage a = picture(QStringLiteral("/physique/Europe physique.gif"), QSize(300, 200), Qt::darkGreen)
                             .scaled(300, 200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage b = picture(QStringLiteral("/Sommaire/sommaire2.gif"), QSize(300, 200), Qt::yellow)
                             .scaled(300, 200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        std::vector<QImage> mids;
        for (const auto& [effect, param] : {std::pair{3, 0}, {36, 200}, {69, 0}, {12, 0}}) {
            FXShape shape;
            shape.resize(300, 200);
            shape.setPicture(a);
            const QImage start = grabOf(shape);
            shape.setPictureEffect(rt::Integer(effect));
            shape.setPictureEffectParam(rt::Integer(param));
            shape.setPicture(b);
            const int length = effect == 3 ? 700 : effect == 36 ? 800 : effect == 69 ? 900 : 600;
            controls::effectclock::advance(length * 2 / 5);
            const QImage mid = grabOf(shape);
            save(mid, QStringLiteral("picture_effect%1_at40pc").arg(effect));
            QVERIFY(mid != start);
            controls::effectclock::advance(length);
            QTRY_VERIFY_WITH_TIMEOUT(!shape.transitionRunning(), 20000);  // the ticker has seen the end
            QVERIFY(mid != grabOf(shape));
            for (const QImage& other : mids)
                QVERIFY(mid != other);
            mids.push_back(mid);
        }
    }

    // The table screen's click: the picture cleared, the state's picture
    // loaded, then its name written while the fade runs.
    void tableFadeWithItsNewCaption()
    {
        const QImage a = picture(QStringLiteral("/physique/Europe physique.gif"), QSize(300, 200), Qt::darkGreen)
                             .scaled(300, 200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage b = picture(QStringLiteral("/Sommaire/sommaire2.gif"), QSize(300, 200), Qt::yellow)
                             .scaled(300, 200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        FXShape shape;
        shape.resize(300, 200);
        shape.setFont(rt::layoutFont(QStringLiteral("Arial"), 16, true));
        shape.setForeColor(rt::rgb(0, 51, 153));
        shape.setCaption(QStringLiteral("Allemagne"));
        shape.setPicture(a);
        shape.setPictureEffect(69);
        shape.setPicture(QImage());
        shape.setPicture(b);
        shape.setCaption(QStringLiteral("Autriche"));
        controls::effectclock::advance(700);
        const QImage late = grabOf(shape);
        save(late, QStringLiteral("picture_effect69_table_caption_at78pc"));
        controls::effectclock::advance(300);
        QTRY_VERIFY_WITH_TIMEOUT(!shape.transitionRunning(), 20000);
        save(grabOf(shape), QStringLiteral("picture_effect69_table_caption_end"));
    }

    void labelLooks()
    {
        const QImage back = textPage(QSize(337, 331));
        const QString paragraph = QStringLiteral(
            "Les Allemands préfèrent avoir des vêtements décontractés. Dans certaines régions, on porte encore "
            "le « Dirndl » et la culotte de cuir pour les fêtes. <b>Ceci n'est pas du gras</b> & ceci reste du texte.");
        auto make = [&](FXLabel& l) {
            l.resize(337, 331);
            l.setBackPicture(back);
            l.setForeColor(65535);
            l.Font().setSize(12);
            l.setCaption(paragraph);
        };
        FXLabel plain, styled, lit, small, large;
        for (FXLabel* l : {&plain, &styled, &lit, &small, &large})
            make(*l);
        styled.setTextStyle(7);
        lit.setHighlight(true);
        small.setTextSize(9);
        large.setTextSize(14);
        const QImage i0 = grabOf(plain), i7 = grabOf(styled), ih = grabOf(lit), i9 = grabOf(small), i14 = grabOf(large);
        QVERIFY(i7 != i0);
        QVERIFY(ih != i0);
        QVERIFY(i9 != i14);
        save(sheet({i0, i7, ih}), QStringLiteral("label_style0_style7_highlight"));
        save(sheet({i9, i14}), QStringLiteral("label_textsize9_textsize14"));

        // Scrolling a long text: the top, moved up 200, moved down 10.
        QString longText;
        for (int i = 1; i <= 60; ++i)
            longText += QStringLiteral("%1. L'euro est la monnaie commune de douze pays de l'Union.\r\n").arg(i);
        std::vector<QImage> scrolls;
        for (int offset : {0, -200, -1290, 10}) {
            FXLabel l;
            l.resize(300, 200);
            l.setBackPicture(back);
            l.setForeColor(rt::rgb(255, 255, 255));
            l.setTextStyle(7);
            l.setCaption(longText);
            l.setScrollOffset(rt::Integer(offset));
            scrolls.push_back(grabOf(l));
        }
        QVERIFY(scrolls[0] != scrolls[1] && scrolls[1] != scrolls[2] && scrolls[0] != scrolls[3]);
        save(sheet(scrolls), QStringLiteral("label_scroll_0_m200_m1290_p10"));
    }

    void labelRevealsAndAnimationsMidway()
    {
        const QImage back = textPage(QSize(300, 160));
        const QString text = QStringLiteral("Le traité de Rome est signé en 1957 par six pays. Ils fondent la "
                                            "Communauté économique européenne.\nC'est le début de l'Union.");
        std::vector<QImage> reveals;
        for (int effect : {1, 10, 53}) {
            FXLabel l;
            l.resize(300, 160);
            l.setBackPicture(back);
            l.setForeColor(rt::rgb(255, 255, 255));
            l.setTextSize(13);
            l.setTextEffect(rt::Integer(effect));
            l.setCaption(text);
            controls::effectclock::advance(300);
            const QImage mid = grabOf(l);
            for (const QImage& other : reveals)
                QVERIFY(mid != other);
            reveals.push_back(mid);
        }
        save(sheet(reveals), QStringLiteral("label_texteffect1_10_53_midway"));

        std::vector<QImage> frames;
        for (int style : {4, 0}) {
            Backdrop form(back);
            FXLabel l(&form);
            l.setGeometry(0, 0, 300, 160);
            l.setForeColor(65535);
            l.setFont(controls::FontSpec{QStringLiteral("Arial"), 27.75, true, false});
            l.setCaption(QStringLiteral("A la mode... Européenne"));
            l.setAnimationStyle(rt::Integer(style));
            l.setAnimated(true);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QVERIFY(l.animationRunning());
            for (int ms : {150, 300, 550}) {
                controls::effectclock::advance(ms - (ms == 150 ? 0 : ms == 300 ? 150 : 300));
                frames.push_back(grabOf(form));
            }
            controls::effectclock::advance(1000);
            QTRY_VERIFY_WITH_TIMEOUT(!l.animationRunning(), 20000);
            frames.push_back(grabOf(form));
        }
        for (std::size_t i = 0; i < 3; ++i)
            QVERIFY(frames[i] != frames[i + 4]);  // style 4 and style 0 differ on the way
        QCOMPARE(frames[3], frames[7]);           // and end on the same text
        save(sheet({frames.begin(), frames.begin() + 4}), QStringLiteral("label_animation4_frames"));
        save(sheet({frames.begin() + 4, frames.end()}), QStringLiteral("label_animation0_frames"));
    }
};

ORBALIS_TEST_MAIN(TestGalleryShapes)
#include "test_gallery_shapes.moc"
