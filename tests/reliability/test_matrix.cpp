// SPDX-License-Identifier: GPL-2.0-or-later
// Every file a screen reads, removed, emptied or cut in half in a copy of the
// program's data folder, with the screen opened from the menu and made to
// read it. Either the program stops as it must (one French box naming the
// file, status 1) or, for the files it can do without, the screen goes on and
// still answers the child.
//
// The same files replaced by what a broken copy, a network share or a prank
// leaves (a pipe, a device, a folder, a sparse file of gigabytes, a text of
// one endless field, a tune of a million events): the same two outcomes, with
// the reason in the box, and each case within a memory ceiling. A case that
// hangs is caught by a watchdog, which ends the test naming it.
#include "Screens.h"
#include "anthem/BoutonBascule.h"
#include "anthem/frmMusic.h"
#include "controls/FXShape.h"
#include "controls/FXSnd.h"
#include "controls/FXVid.h"
#include "controls/HotSpotMap.h"
#include "controls/ImageList.h"
#include "controls/Toolbar.h"
#include "euro/frmEuro.h"
#include "maps/CarteEurope.h"
#include "maps/frmEtat.h"
#include "puzzle/frmPuzzle1.h"
#include "quiz/frmQuiz.h"
#include "readers/frmEcole.h"
#include "readers/frmMode.h"
#include "readers/frmTable.h"
#include "runtime/Audio.h"
#include "runtime/DataPath.h"
#include "runtime/Launcher.h"
#include "runtime/MsgBox.h"
#include "shell/Ecrans.h"
#include "shell/Module1.h"
#include "support/Files.h"
#include "support/TestMain.h"
#include "support/Wait.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Module1;
using namespace reliability;

namespace {
enum class Damage { Missing, Empty, Half };
enum class Outcome {
    Stops,   // the run-time error box naming the file, then status 1
    GoesOn,  // no box, the screen still shown and still answering
};

// Menu hot spots.
constexpr int kParlement = 0, kPolitique = 1, kPuzzle = 2, kEuro = 3, kEcole = 4, kEtat = 5, kMode = 6, kUnion = 7,
              kMusic = 8, kTable = 9, kQuiz = 10, kPhysique = 11, kMenuOnly = -1;

// Pictures and texts the screen cannot do without stop it whatever the damage;
// a sound, a clip, a tune, coins or a dish is skipped.
struct Case {
    QString name;               // a short tag
    QString file;               // as the program names it, under Chemin
    int screen;                 // the menu hot spot that opens the screen, kMenuOnly for the menu itself
    std::function<void()> act;  // what makes the screen read the file, after it is shown
    Outcome missing, empty, half;
};

// A real click in the middle of toolbar button i.
void clickButton(Toolbar* bar, int i)
{
    const QRect r = bar->buttonRect(i);
    QVERIFY2(!r.isEmpty(), qPrintable(QString::number(i)));
    click(bar, r.center());
}

// A point of the layer inside hot spot h.
QPointF inside(FXShape* layer, int h)
{
    const QRectF b = layer->hotSpotMap().spot(h).bounds;
    for (int y = 1; y < 20; ++y)
        for (int x = 1; x < 20; ++x) {
            const QPointF p(b.left() + b.width() * x / 20, b.top() + b.height() * y / 20);
            if (layer->hotSpotAt(p) == h)
                return p;
        }
    return b.center();
}

void clickSpot(FXShape* layer, int h) { click(layer, inside(layer, h)); }

const QStringList kStates = {"Allemagne",  "Autriche", "Belgique", "Danemark",    "Espagne",
                             "Finlande",   "France",   "Grèce",    "Irlande",     "Italie",
                             "Luxembourg", "Pays-Bas", "Portugal", "Royaume-uni", "Suède"};

std::vector<Case> cases()
{
    using O = Outcome;
    std::vector<Case> v;
    const O S = O::Stops, G = O::GoesOn;
    const auto none = [] {};

    // The menu: its pictures and hot spots at load; its sound bank takes any bytes.
    for (const char* f : {"\\Sommaire\\sommaire.gif", "\\Sommaire\\sommaire2.gif", "\\Hspot\\Hspot.HSP"})
        v.push_back({QString::fromUtf8(f), QString::fromUtf8(f), kMenuOnly, none, S, S, S});
    for (int n = 1; n <= 6; ++n) {
        const QString f = QStringLiteral("\\Media\\son%1.wav").arg(n);
        v.push_back({f, f, kMenuOnly, none, S, G, G});
    }

    // The about box reads its text as it loads; half of it is still one field.
    v.push_back({"Apropos.txt", "\\Data\\Apropos.txt", kMenuOnly, [] { rt::runHandler([] { rt::frm<frmAbout>(); }); },
                 S, S, G});

    v.push_back({"Parlement.txt", "\\Data\\Parlement.txt", kParlement, none, S, S, S});
    v.push_back({"Union.txt", "\\Data\\Union.txt", kUnion, none, S, G, S});
    v.push_back({"Union Fond.gif", "\\Union\\Fond.gif", kUnion, none, S, S, S});

    // School: the sound plays when a spot is clicked.
    for (const char* f : {"\\Ecole\\Ecole.gif", "\\Ecole\\HEcole.gif"})
        v.push_back({QString::fromUtf8(f), QString::fromUtf8(f), kEcole, none, S, S, S});
    // Half of this map ends on a whole line: fewer spots, still a map.
    v.push_back({"Hspotecole.hsp", "\\Hspot\\Hspotecole.hsp", kEcole, none, S, S, G});
    // The texts are read in groups while the file lasts.
    v.push_back({"Ecole.txt", "\\Data\\Ecole.txt", kEcole, none, S, G, G});
    v.push_back(
        {"son10.wav", "\\Media\\son10.wav", kEcole, [] { clickSpot(rt::frm<frmEcole>().FXShape1, 0); }, G, G, G});

    // Both maps: the map and its hot spots, then a state's map on a click.
    for (const auto& [screen, config] :
         {std::pair{kPhysique, &frmCrtPhysique::kConfig}, std::pair{kPolitique, &frmCrtPolitique::kConfig}}) {
        const int s = screen;
        v.push_back({QString::fromUtf8(config->carte), QString::fromUtf8(config->carte), s, none, S, S, S});
        const O halfMap = s == kPhysique ? G : S;  // where the cut falls: between two spots, or inside one
        v.push_back({QString::fromUtf8(config->zones), QString::fromUtf8(config->zones), s, none, S, S, halfMap});
        for (int h = 0; h < 15; ++h) {
            const QString f = QString::fromUtf8(config->dossier) + QString::fromUtf8(config->pays[std::size_t(h)]);
            v.push_back({f, f, s,
                         [s, h] {
                             auto* carte = static_cast<CarteEurope*>(shown(s));
                             clickSpot(carte->FXShape1, h);
                         },
                         S, S, S});
        }
    }

    // Puzzle: the map of Europe at load, each picture of its menu.
    for (int i = 1; i < 16; ++i) {
        const QString nom = rt::frm<frmPuzzle1>().Europe_Physique[std::size_t(i)]->text();
        v.push_back({"puzzle physique " + nom, "\\Physique\\" + nom + " physique.gif", kPuzzle,
                     [i] { rt::frm<frmPuzzle1>().Europe_Physique[std::size_t(i)]->trigger(); }, S, S, S});
        v.push_back({"puzzle politique " + nom, "\\Politique\\" + nom + " politique.gif", kPuzzle,
                     [i] { rt::frm<frmPuzzle1>().Europe_Politique[std::size_t(i)]->trigger(); }, S, S, S});
    }
    v.push_back({"puzzle Europe", "\\Physique\\Europe physique.gif", kPuzzle, none, S, S, S});

    // Identity sheet: a clip on each choice, a tune on the icon.
    v.push_back({"fichetat.gif", "\\Fiche\\fichetat.gif", kEtat, none, S, S, S});
    // The sheet looks its state up while the file lasts.
    v.push_back({"Identité.txt", "\\Data\\Identité.txt", kEtat, none, S, G, G});
    for (const QString& e : kStates) {
        const auto choose = [e] {
            frmEtat& f = rt::frm<frmEtat>();
            f.cbpays->setCurrentIndex(f.cbpays->findText(e));
            Q_EMIT f.cbpays->activated(f.cbpays->currentIndex());
        };
        v.push_back({e + ".avi", "\\Fiche\\" + e + ".avi", kEtat, choose, G, G, G});
        v.push_back({e + ".mid", "\\Fiche\\" + e + ".mid", kEtat,
                     [choose] {
                         choose();
                         frmEtat& f = rt::frm<frmEtat>();
                         click(f.Image2, QPointF(f.Image2->width() / 2.0, f.Image2->height() / 2.0));
                     },
                     G, G, G});
    }

    // Quiz: its questions and background at load, the end-of-round sound.
    v.push_back({"Quiz.txt", "\\Data\\Quiz.txt", kQuiz, [] { clickButton(rt::frm<frmQuiz>().Bouton, 1); }, S, S, G});
    v.push_back({"quiz fichetat.gif", "\\Fiche\\fichetat.gif", kQuiz, none, S, S, S});
    v.push_back({"son8.wav", "\\Media\\son8.wav", kQuiz,
                 [] {
                     frmQuiz& q = rt::frm<frmQuiz>();
                     q.Compteur = 10;
                     rt::runHandler([&q] { q.Affichage(); });
                 },
                 G, G, G});

    // Euro: backgrounds and song at load, problems and coins on a state,
    // the text window's background on "Euro ?", the song on its button.
    for (const char* f : {"\\Euro\\Fond1.gif", "\\Euro\\Fond2.gif"})
        v.push_back({QString::fromUtf8(f), QString::fromUtf8(f), kEuro, none, S, S, S});
    const auto euroButton = [](int i) { return [i] { clickButton(rt::frm<frmEuro>().Bouton, i); }; };
    v.push_back({"Problèmes.txt", "\\Data\\Problèmes.txt", kEuro, euroButton(1), S, G, G});
    v.push_back({"NonEuro.gif", "\\Euro\\NonEuro.gif", kEuro, euroButton(1), S, S, S});
    v.push_back({"Euro Fond.gif", "\\Euro\\Fond.gif", kEuro, euroButton(frmEuro::kEuro), S, S, S});
    v.push_back({"Euro.wav", "\\Euro\\Euro.wav", kEuro, euroButton(frmEuro::kComptine), G, G, G});
    for (int i = 1; i <= 15; ++i) {
        const QString key = rt::frm<frmEuro>().Bouton->Buttons(i)->Key();
        if (!QFile::exists(rt::resolvePath(Chemin + "\\Euro\\" + key + ".gif")))
            continue;  // a state outside the euro has none: its button shows "NonEuro"
        v.push_back({"coins " + key, "\\Euro\\" + key + ".gif", kEuro, euroButton(i), G, G, G});
    }

    // Costumes: the picture and the music at load, a costume on each button.
    v.push_back({"Personnages.gif", "\\Mode\\Personnages.gif", kMode, none, S, S, S});
    v.push_back({"Music.mid", "\\Mode\\Music.mid", kMode, none, G, G, G});
    for (int i = 1; i <= 15; ++i) {
        const QString key = rt::frm<frmMode>().Bouton->Buttons(i)->Key();
        v.push_back({"costume " + key, "\\Mode\\" + key + ".gif", kMode,
                     [i] { clickButton(rt::frm<frmMode>().Bouton, i); }, S, S, S});
    }

    // Anthem: its pictures and five texts at load, the anthem on its button.
    for (const char* f : {"\\Media\\Fondmusic.gif", "\\Media\\Fondmusic1.gif"})
        v.push_back({QString::fromUtf8(f), QString::fromUtf8(f), kMusic, none, S, S, S});
    v.push_back({"Hymne.txt", "\\Data\\Hymne.txt", kMusic, none, S, S, S});
    v.push_back({"Hymne.wav", "\\Media\\Hymne.wav", kMusic,
                 [] {
                     BoutonBascule* b = rt::frm<frmMusic>().Check1;
                     click(b, QPointF(b->width() / 2.0, b->height() / 2.0));
                 },
                 G, G, G});

    // Table: its text and frame at load, a dish on each button.
    v.push_back({"Table.txt", "\\Data\\Table.txt", kTable, none, S, S, G});
    v.push_back({"Table1.gif", "\\Table\\Table1.gif", kTable, none, S, S, S});
    for (int i = 1; i <= 15; ++i) {
        const QString key = rt::frm<frmTable>().Bouton->Buttons(i)->Key();
        // The screen opens on Allemagne's dish: that one it cannot do without.
        const O dish = key == QStringLiteral("Allemagne") ? S : G;
        v.push_back({"dish " + key, "\\Table\\" + key + ".gif", kTable,
                     [i] { clickButton(rt::frm<frmTable>().Bouton, i); }, dish, dish, dish});
    }
    closeAll();
    return v;
}

// What lies in the folder instead of the file.
enum class Hostile {
    Fifo,        // a named pipe no one writes to: opening it to read would wait for good
    Device,      // a link to /dev/zero: reads never end
    Endless,     // a link to /dev/urandom: reads never end, and never make sense
    Folder,      // a folder of that name
    Sparse,      // a regular file of 8 GB, sparse: nothing on the disk
    HugeField,   // a text of one field of 3 MB, within a text file's size
    ManyEvents,  // a MIDI tune of 1.2 million events, within a tune's size
};
const std::vector<std::pair<Hostile, const char*>> kHostile = {
    {Hostile::Fifo, "fifo"},
    {Hostile::Device, "device"},
    {Hostile::Endless, "endless"},
    {Hostile::Folder, "folder"},
    {Hostile::Sparse, "sparse 8 GB"},
    {Hostile::HugeField, "one huge field"},
    {Hostile::ManyEvents, "1.2 M events"},
};

bool isFieldText(const QString& file)
{
    return file.endsWith(QStringLiteral(".txt")) && !file.endsWith(QStringLiteral("Quiz.txt"));
}
bool isMidi(const QString& file) { return file.endsWith(QStringLiteral(".mid")); }

bool applies(Hostile h, const QString& file)
{
    if (h == Hostile::HugeField)
        return isFieldText(file);
    if (h == Hostile::ManyEvents)
        return isMidi(file);
    return true;
}

// A format-0 tune of n note events at the same tick, running status: three bytes each.
QByteArray manyEventTune(int n)
{
    QByteArray track;
    track.reserve(qsizetype(n) * 3 + 8);
    track.append("\x00\x90\x3C\x40", 4);
    for (int i = 1; i < n; ++i)
        track.append(i % 2 ? QByteArray("\x00\x3C\x00", 3) : QByteArray("\x00\x3C\x40", 3));
    track.append("\x00\xFF\x2F\x00", 4);
    QByteArray tune("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60MTrk", 18);
    char len[4];
    qToBigEndian<quint32>(quint32(track.size()), len);
    tune.append(len, 4);
    return tune + track;
}

// Puts the hostile thing where the file was (the file is already gone).
bool plant(Hostile h, const QString& disk)
{
    const QByteArray native = QFile::encodeName(disk);
    switch (h) {
    case Hostile::Fifo:
        return ::mkfifo(native.constData(), 0600) == 0;
    case Hostile::Device:
        return QFile::link(QStringLiteral("/dev/zero"), disk);
    case Hostile::Endless:
        return QFile::link(QStringLiteral("/dev/urandom"), disk);
    case Hostile::Folder:
        return QDir().mkdir(disk);
    case Hostile::Sparse: {
        QFile f(disk);
        return f.open(QIODevice::WriteOnly) && f.resize(qint64(8) << 30);
    }
    case Hostile::HugeField: {
        QFile f(disk);
        return f.open(QIODevice::WriteOnly) && f.write(QByteArray(3 << 20, 'x')) == (3 << 20);
    }
    case Hostile::ManyEvents: {
        QFile f(disk);
        const QByteArray tune = manyEventTune(1'200'000);
        return f.open(QIODevice::WriteOnly) && f.write(tune) == tune.size();
    }
    }
    return false;
}

// The reason the box must give.
QString reason(Hostile h)
{
    switch (h) {
    case Hostile::Sparse:
        return QStringLiteral("fichier trop grand");
    case Hostile::HugeField:
        return QStringLiteral("champ trop long");
    default:
        return QStringLiteral("ce n'est pas un fichier");
    }
}

// A figure of the process's memory (VmHWM: the peak since the last reset,
// VmRSS: now), in MB.
double memoryMb(const char* field)
{
    const long kb = statusKb(field);
    return kb < 0 ? -1 : double(kb) / 1024.0;
}
double peakRssMb() { return memoryMb("VmHWM"); }
// Starts the peak over from the memory in use now.
void resetPeakRss()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// Ends the test, naming the case, when a case has not finished in time: a
// hang shows as a failure of that case, not as a silent stop of the matrix.
class Watchdog {
public:
    Watchdog()
        : thread_([this] {
              std::unique_lock lock(mutex_);
              while (!quit_) {
                  if (armed_ && std::chrono::steady_clock::now() > deadline_) {
                      std::fprintf(stderr, "FAIL!  : the case « %s » hangs (no end after %d s)\n", name_.c_str(),
                                   kLimitSeconds);
                      std::fflush(stderr);
                      std::_Exit(3);
                  }
                  wake_.wait_for(lock, std::chrono::milliseconds(200));
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void arm(const QString& name)
    {
        std::lock_guard lock(mutex_);
        name_ = name.toStdString();
        deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(kLimitSeconds);
        armed_ = true;
    }
    void disarm()
    {
        std::lock_guard lock(mutex_);
        armed_ = false;
    }

private:
    // Far beyond any case's time: only a case that never ends gets there.
    static constexpr int kLimitSeconds = 60;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool quit_ = false, armed_ = false;
    std::string name_;
    std::chrono::steady_clock::time_point deadline_;
    std::thread thread_;
};
}

class TestMatrix : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::vector<Case> cases_;
    QStringList boxes_;
    Watchdog watchdog_;
    // Each hostile case's memory, from what the test holds at its start.
    static constexpr double kPeakCeilingMb = 300;
#if defined(__SANITIZE_ADDRESS__)
    // The address checker keeps freed memory aside, so the process only grows
    // from case to case: there a case is held to what it adds.
    static constexpr bool kFreedMemoryKept = true;
#else
    static constexpr bool kFreedMemoryKept = false;
#endif
    struct Figures {
        int stops = 0, goesOn = 0;
        qint64 slowestMs = 0;
        QString slowest;
        double peakMb = 0;
        QString heaviest;
        double mostGrowthMb = 0;  // the peak above what the case started with
    };
    std::map<Hostile, Figures> figures_;

    bool ended() const { return bool(rt::Application::instance()->endedStatus()); }

    // Events run until the program ends, or for a while when it goes on.
    void settle(bool untilEnd)
    {
        testsupport::waitUntil([this] { return ended(); }, untilEnd ? 20000 : 100, 10);
    }

    // Opens the case's screen from the menu, makes it read its file, and
    // checks the outcome: the box naming the file (and giving why, when
    // given), or the screen still there and answering. Returns the time from
    // the opening to the end of the program, or to the screen having read
    // its file and settled, in milliseconds.
    qint64 openAndCheck(const Case& c, Outcome expected, const QString& why)
    {
        QElapsedTimer clock;
        clock.start();
        rt::runHandler([] { rt::frm<frmSommaire>().Show(); });
        if (c.screen != kMenuOnly && !ended()) {
            rt::runHandler([&c] { Ecrans::OuvrirEcran(c.screen); });
            if (!ended()) {
                [&] { QVERIFY2(shown(c.screen) && shown(c.screen)->isVisible(), "the screen did not open"); }();
                if (QTest::currentTestFailed())
                    return clock.elapsed();
            }
        }
        if (!ended())
            c.act();
        settle(expected == Outcome::Stops);
        const qint64 took = clock.elapsed();

        const QString name = c.file.mid(c.file.lastIndexOf(u'\\') + 1);
        [&] {
            if (expected == Outcome::Stops) {
                QCOMPARE(rt::Application::instance()->endedStatus(), std::optional<int>(1));
                QCOMPARE(boxes_.size(), 1);
                QVERIFY2(boxes_[0].startsWith(QStringLiteral("Erreur d'exécution")), qPrintable(boxes_[0]));
                QVERIFY2(boxes_[0].contains(name), qPrintable(boxes_[0]));
                if (!why.isEmpty())
                    QVERIFY2(boxes_[0].contains(why), qPrintable(boxes_[0]));
            } else {
                QVERIFY2(!ended(), qPrintable(boxes_.join(u'|')));
                QVERIFY2(boxes_.isEmpty(), qPrintable(boxes_.join(u'|')));
                QWidget* w = shown(c.screen);
                QVERIFY(w && w->isVisible());
                // Still answering: the same interaction once more, and a paint.
                c.act();
                settle(false);
                QVERIFY2(!ended(), qPrintable(boxes_.join(u'|')));
                QVERIFY(!w->grab().isNull());
            }
        }();
        return took;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(testsupport::copyDataFolder(QStringLiteral(ORBALIS_DATA_DIR), dir_.path()));
        Chemin = dir_.path();
        Ecrans::inscrire(app::ecrans());
        rt::audio::open();
        rt::setLaunchInterceptor([](const QString&) { return true; });
        rt::setMsgBoxResponder([this](const rt::MsgBoxRequest& r) {
            boxes_.append(r.prompt);
            return int(rt::vbOK);
        });
        cases_ = cases();
    }

    void cleanupTestCase()
    {
        rt::setMsgBoxResponder({});
        // The figures of the hostile cases, for the record (nothing is timed).
        for (const auto& [h, tag] : kHostile)
            if (const auto it = figures_.find(h); it != figures_.end())
                qInfo("%-15s %3d stop, %3d go on; slowest %4lld ms (%s); peak %5.1f MB (%s), at most %4.1f MB above "
                      "the case's start",
                      tag, it->second.stops, it->second.goesOn, it->second.slowestMs, qPrintable(it->second.slowest),
                      it->second.peakMb, qPrintable(it->second.heaviest), it->second.mostGrowthMb);
    }

    void cleanup()
    {
        rt::Application::instance()->clearEnded();
        closeAll();
        boxes_.clear();
    }

    void damagedFile_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("damage");
        for (int i = 0; i < int(cases_.size()); ++i)
            for (const auto& [d, tag] : {std::pair{Damage::Missing, "missing"}, std::pair{Damage::Empty, "empty"},
                                         std::pair{Damage::Half, "half"}})
                QTest::addRow("%s %s", qPrintable(cases_[std::size_t(i)].name), tag) << i << int(d);
    }
    void damagedFile()
    {
        QFETCH(int, index);
        QFETCH(int, damage);
        const Case& c = cases_[std::size_t(index)];
        const Damage d = Damage(damage);
        const Outcome expected = d == Damage::Missing ? c.missing : d == Damage::Empty ? c.empty : c.half;

        // Damage the file, and put it back whatever happens.
        const QString disk = rt::resolvePath(Chemin + c.file);
        QFile file(disk);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(disk));
        const QByteArray original = file.readAll();
        file.close();
        QVERIFY(!original.isEmpty());
        struct Restore {
            QString path;
            QByteArray bytes;
            ~Restore()
            {
                QFile f(path);
                if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    f.write(bytes);
            }
        } restore{disk, original};
        if (d == Damage::Missing) {
            QVERIFY(QFile::remove(disk));
        } else {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            if (d == Damage::Half)
                file.write(original.left(original.size() / 2));
            file.close();
        }

        openAndCheck(c, expected, {});
    }

    void hostileFile_data()
    {
        if (qEnvironmentVariable("ORBALIS_MATRIX_PART") == QStringLiteral("damaged"))
            QSKIP("the hostile files run as a test of their own (reliability_matrix_hostile)");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("hostile");
        for (int i = 0; i < int(cases_.size()); ++i)
            for (const auto& [h, tag] : kHostile)
                if (applies(h, cases_[std::size_t(i)].file))
                    QTest::addRow("%s %s", qPrintable(cases_[std::size_t(i)].name), tag) << i << int(h);
    }
    void hostileFile()
    {
        QFETCH(int, index);
        QFETCH(int, hostile);
        const Case& c = cases_[std::size_t(index)];
        const Hostile h = Hostile(hostile);
        // A text of one endless field stops every screen that reads fields;
        // the rest are refused at the gate, as a missing file is treated.
        const Outcome expected = h == Hostile::HugeField ? Outcome::Stops : c.missing;

        const QString disk = rt::resolvePath(Chemin + c.file);
        QFile file(disk);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(disk));
        const QByteArray original = file.readAll();
        file.close();
        struct PutBack {
            QString path;
            QByteArray bytes;
            ~PutBack()
            {
                const QFileInfo there(path);
                if (there.isDir() && !there.isSymLink())
                    QDir().rmdir(path);
                else
                    QFile::remove(path);
                QFile f(path);
                if (f.open(QIODevice::WriteOnly))
                    f.write(bytes);
            }
        } putBack{disk, original};
        QVERIFY(QFile::remove(disk));
        QVERIFY2(plant(h, disk), qPrintable(disk));

        watchdog_.arm(QString::fromUtf8(QTest::currentDataTag()));
        resetPeakRss();
        const double before = memoryMb("VmRSS");
        const qint64 took = openAndCheck(c, expected, expected == Outcome::Stops ? reason(h) : QString());
        const double peak = peakRssMb();
        watchdog_.disarm();

        Figures& f = figures_[h];
        ++(expected == Outcome::Stops ? f.stops : f.goesOn);
        if (took > f.slowestMs) {
            f.slowestMs = took;
            f.slowest = QString::fromUtf8(QTest::currentDataTag());
        }
        if (peak > f.peakMb) {
            f.peakMb = peak;
            f.heaviest = QString::fromUtf8(QTest::currentDataTag());
        }
        f.mostGrowthMb = std::max(f.mostGrowthMb, peak - before);
        const double held = kFreedMemoryKept ? peak - before : peak;
        QVERIFY2(peak > 0 && held < kPeakCeilingMb,
                 qPrintable(QStringLiteral("peak %1 MB (%2 MB above the case's start)").arg(peak).arg(peak - before)));
    }
};

ORBALIS_TEST_MAIN(TestMatrix)
#include "test_matrix.moc"
