// SPDX-License-Identifier: GPL-2.0-or-later
// The real program as a screen reader finds it (AT-SPI under a D-Bus session
// of the test's own), driven by keys alone: the menu's twelve tiles and two
// buttons named, the focus reported; a quiz in progress with its question,
// three answers and fifteen flags named; the puzzle solved on its smallest
// grid with the keyboard, each piece found through its name and place.
#include "support/TestMain.h"
#include "support/VirtualScreen.h"

#include <QProcess>
#include <QRegularExpression>
#include <functional>

namespace {
constexpr int kWait = 20000;

// One accessible of the dump: "depth | role | name | states | x,y,w,h".
struct Node {
    int depth = 0;
    QString role;
    QString name;
    QStringList states;
    QRect rect;
    int parent = -1;  // index in the dump
    bool focused() const { return states.contains(QLatin1String("focused")); }
};

std::vector<Node> parse(const QByteArray& out)
{
    std::vector<Node> nodes;
    std::vector<int> stack;
    for (const QString& line : QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QStringLiteral(" | "));
        if (f.size() < 5)
            continue;
        Node n;
        n.depth = f[0].toInt();
        n.role = f[1];
        n.name = f[2];
        n.states = f[3].split(QLatin1Char(','), Qt::SkipEmptyParts);
        const QStringList r = f[4].split(QLatin1Char(','));
        if (r.size() == 4)
            n.rect = QRect(r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt());
        stack.resize(std::size_t(n.depth));
        n.parent = n.depth > 0 && !stack.empty() ? stack.back() : -1;
        stack.push_back(int(nodes.size()));
        nodes.push_back(n);
    }
    return nodes;
}

const QStringList kTiles{"Le Parlement",     "Carte politique",  "Puzzle",   "L'euro",
                         "L'école",          "Fiche d'identité", "Costumes", "Histoire de l'Union",
                         "L'hymne européen", "À table !",        "Quiz",     "Carte physique"};
const QStringList kFlags{"Allemagne", "Autriche",   "Belgique",    "Danemark", "Espagne",
                         "Finlande",  "France",     "Royaume-Uni", "Grèce",    "Irlande",
                         "Italie",    "Luxembourg", "Pays-Bas",    "Portugal", "Suède"};
}

class TestAtspiE2E : public QObject {
    Q_OBJECT
    e2e::VirtualScreen x;
    QProcess app_;
    QProcessEnvironment env_;
    qint64 busPid_ = 0;
    QString menu_;
    mutable QString lastError_;

    static bool waitUntil(const std::function<bool()>& condition, int timeoutMs = kWait)
    {
        return testsupport::waitUntil(condition, timeoutMs, 50);
    }

    std::vector<Node> dump() const
    {
        QProcess p;
        p.setProcessEnvironment(env_);
        p.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(ORBALIS_ATSPI_DUMP), QString::number(app_.processId())});
        if (!p.waitForFinished(kWait)) {
            p.kill();
            p.waitForFinished();
            return {};
        }
        lastError_ = QString::fromUtf8(p.readAllStandardError());
        return parse(p.readAllStandardOutput());
    }
    static QString text(const std::vector<Node>& nodes)
    {
        QString out;
        for (const Node& n : nodes)
            out += QString(n.depth * 2, QLatin1Char(' ')) + n.role + QStringLiteral(" « ") + n.name +
                   QStringLiteral(" » ") + n.states.join(u',') + QLatin1Char('\n');
        return out;
    }
    static QString pieces(const std::vector<Node>& nodes)
    {
        QString out;
        for (const Node& n : nodes)
            if (n.name.startsWith(QStringLiteral("Pièce")))
                out += n.name + QLatin1Char(' ') + n.states.join(u',') + QLatin1Char('\n');
        return out;
    }
    void keys(const QStringList& k) const
    {
        x.xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("8")} + k);
    }
    static QStringList repeat(const QString& key, int n)
    {
        QStringList k;
        for (int i = 0; i < n; ++i)
            k << key;
        return k;
    }
    static const Node* named(const std::vector<Node>& nodes, const QString& name, const QString& role = {})
    {
        for (const Node& n : nodes)
            if (n.name == name && (role.isEmpty() || n.role == role))
                return &n;
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        ORBALIS_E2E_START(x, "Xvfb", "xdotool", "dbus-launch");
        {
            QProcess probe;
            probe.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import pyatspi")});
            if (!probe.waitForFinished(kWait) || probe.exitCode() != 0)
                QSKIP("python3-pyatspi is not installed");
        }
        // A D-Bus session of the test's own: the accessibility bus starts on it.
        QProcess bus;
        bus.setProcessEnvironment(x.environment());
        bus.start(QStringLiteral("dbus-launch"), {});
        QVERIFY(bus.waitForFinished(kWait));
        env_ = x.environment();
        for (const QString& line : QString::fromUtf8(bus.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            const int eq = line.indexOf(QLatin1Char('='));
            if (line.startsWith(QLatin1String("DBUS_SESSION_BUS_ADDRESS=")))
                env_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), line.mid(eq + 1));
            else if (line.startsWith(QLatin1String("DBUS_SESSION_BUS_PID=")))
                busPid_ = line.mid(eq + 1).toLongLong();
        }
        QVERIFY2(env_.contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")), "no D-Bus session");
        env_.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        app_.setProcessEnvironment(env_);
        app_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app_.start(e2e::programPath(), {});
        QVERIFY(app_.waitForStarted());
        menu_ = x.waitFor(QStringLiteral("^Orbalis$"), kWait);
        QVERIFY2(!menu_.isEmpty(), "the menu window did not appear");
        x.xdotool({QStringLiteral("windowfocus"), menu_});
    }
    void cleanupTestCase()
    {
        e2e::end(app_);
        if (busPid_ > 0)
            QProcess::execute(QStringLiteral("kill"), {QString::number(busPid_)});
        x.stop();
    }

    // The menu: a window named by its title, the twelve tiles as buttons of
    // its layer, the two small buttons; the first Tab's tile reported focused.
    void menuNamed()
    {
        std::vector<Node> d;
        QVERIFY2(waitUntil([&] {
                     d = dump();
                     return named(d, QStringLiteral("Quitter")) != nullptr;
                 }),
                 "the menu is not seen through AT-SPI");
        qInfo().noquote() << "menu:\n" << text(d);
        QVERIFY(named(d, QStringLiteral("Orbalis"), QStringLiteral("frame")));
        QStringList tiles;
        for (const Node& n : d)
            if (n.role == QLatin1String("push button") && n.depth == 3)
                tiles << n.name;
        QCOMPARE(tiles, kTiles);
        for (const char* b : {"A propos", "Quitter"})
            QVERIFY2(named(d, QString::fromUtf8(b), QStringLiteral("push button")), b);

        keys({QStringLiteral("Tab")});
        QVERIFY2(waitUntil([&] {
                     d = dump();
                     const Node* p = named(d, QStringLiteral("Le Parlement"));
                     return p && p->focused();
                 }),
                 "the focused tile is not reported");
        int focused = 0;
        for (const Node& n : d)
            focused += n.focused() ? 1 : 0;
        QCOMPARE(focused, 1);
    }

    // A quiz in progress: its question, three answers and fifteen flags, each
    // named; the flag and then the answer the keys are on reported focused.
    void quizInProgress()
    {
        keys(repeat(QStringLiteral("Tab"), 10) << QStringLiteral("Return"));
        std::vector<Node> d;
        QVERIFY2(waitUntil([&] {
                     d = dump();
                     return named(d, QStringLiteral("Le Quiz de l'Union"), QStringLiteral("frame"));
                 }),
                 "the quiz did not open");
        // The speaker beside the question comes first in reading order, where
        // the machine has a voice.
        if (named(d, QStringLiteral("Écouter"), QStringLiteral("push button")))
            keys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Return")});
        else
            keys({QStringLiteral("Tab"), QStringLiteral("Return")});
        const Node* window = nullptr;
        QStringList answers;
        QVERIFY2(waitUntil([&] {
                     d = dump();
                     window = named(d, QStringLiteral("Le Quiz de l'Union"), QStringLiteral("frame"));
                     answers.clear();
                     for (const Node& n : d)
                         if (n.role == QLatin1String("push button") && n.depth == 2 &&
                             n.name != QLatin1String("Retour au sommaire") && n.name != QStringLiteral("Écouter"))
                             answers << n.name;
                     return window && answers.size() == 3;
                 }),
                 qPrintable(QStringLiteral("no question asked:\n") + text(d)));
        qInfo().noquote() << "quiz:\n" << text(d);
        for (const QString& a : answers)
            QVERIFY(!a.trimmed().isEmpty());
        // The question: the text in its box, just below the "Question" heading.
        const Node* heading = named(d, QStringLiteral("Question"), QStringLiteral("label"));
        QVERIFY(heading);
        const Node* question = nullptr;
        for (const Node& n : d)
            if (n.role == QLatin1String("label") && n.rect.top() > heading->rect.bottom() &&
                n.rect.top() < heading->rect.bottom() + 20 && n.rect.width() > 400)
                question = &n;
        QVERIFY(question);
        QVERIFY2(question->name.size() > 10, qPrintable(question->name));
        QStringList flags;
        for (const Node& n : d)
            if (n.depth == 3 && n.role == QLatin1String("push button"))
                flags << n.name;
        QCOMPARE(flags, kFlags);
        QVERIFY(named(d, QStringLiteral("Allemagne"))->focused());
        QVERIFY(named(d, QStringLiteral("Allemagne"))->states.contains(QStringLiteral("checked")));

        // Left goes to the answers.
        keys({QStringLiteral("Left")});
        QVERIFY2(waitUntil([&] {
                     d = dump();
                     for (const Node& n : d)
                         if (n.focused())
                             return answers.contains(n.name);
                     return false;
                 }),
                 "the answer the keys are on is not reported focused");
        keys({QStringLiteral("Escape")});
        QVERIFY(waitUntil([&] { return x.windowsOf(app_.processId()) == QStringList{menu_}; }));
        x.xdotool({QStringLiteral("windowfocus"), menu_});
    }

    // The puzzle on its smallest grid (4x4, chosen from its Options menu by
    // keys), solved with Tab, Enter and the arrows: each piece found by its
    // name (its row and column) and its place on the board.
    void puzzleByKeys()
    {
        // From the quiz's tile (the menu keeps its focus) back to the puzzle's.
        keys(repeat(QStringLiteral("shift+Tab"), 8) << QStringLiteral("Return"));
        std::vector<Node> d;
        QVERIFY2(waitUntil([&] {
                     d = dump();
                     return named(d, QStringLiteral("Pièce ligne 5, colonne 4"));
                 }),
                 "the puzzle did not open on its 4x5 grid");
        const QString puzzle = x.waitFor(QStringLiteral("^Puzzle$"));
        QVERIFY2(waitUntil([&] { return x.hasFocus(puzzle); }), "the puzzle did not take the keys");
        // The keys go to the Options menu once the shuffle is over (the pieces
        // in the same places in two dumps in a row), with the pointer in the
        // corner away from the menu, so that it chooses no entry of its own.
        x.pointer(QPoint(1020, 764));  // this test's screen is 1024x768
        std::vector<QRect> before;
        QVERIFY2(waitUntil([&] {
                     d = dump();
                     std::vector<QRect> places;
                     for (const Node& n : d)
                         if (n.name.startsWith(QStringLiteral("Pièce ")))
                             places.push_back(n.rect);
                     const bool still = !places.empty() && places == before;
                     before = places;
                     return still;
                 }),
                 "the pieces did not come to rest");
        // Tab 3 is « Options »; its first entry is 4x4; « Oui » to the question.
        keys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Return")});
        // Its first entry reported focused: the menu is up and takes the keys
        // (it is listed a moment before it is).
        QVERIFY2(waitUntil([&] {
                     d = dump();
                     const Node* first = named(d, QStringLiteral("4x4"));
                     return first && first->focused() && first->states.contains(QLatin1String("showing"));
                 }),
                 qPrintable(QStringLiteral("the Options menu did not open:\n") + text(d)));
        keys({QStringLiteral("Return")});
        QVERIFY2(waitUntil([&] { return !x.visible(QStringLiteral("^Changement d'option$")).isEmpty(); }),
                 "no question before the change of grid");
        keys({QStringLiteral("Return")});
        QVERIFY2(waitUntil([&] {
                     d = dump();
                     int pieces = 0, fifthRow = 0;
                     for (const Node& n : d)
                         if (n.name.startsWith(QStringLiteral("Pièce ligne")) &&
                             n.states.contains(QLatin1String("showing"))) {
                             ++pieces;
                             fifthRow += n.name.startsWith(QStringLiteral("Pièce ligne 5")) ? 1 : 0;
                         }
                     return pieces == 16 && fifthRow == 0;
                 }),
                 qPrintable(QStringLiteral("the puzzle was not cut 4x4:\n") + pieces(d) + lastError_));

        static const QRegularExpression pieceName(QStringLiteral("^Pièce ligne (\\d), colonne (\\d)$"));
        int moved = 0;
        for (int round = 0; round < 200; ++round) {
            if (!x.visible(QStringLiteral("^C'est gagné!$")).isEmpty())
                break;
            d = dump();
            const Node* piece = nullptr;
            for (const Node& n : d)
                if (n.focused() && n.states.contains(QLatin1String("showing")) && pieceName.match(n.name).hasMatch())
                    piece = &n;
            if (!piece) {
                keys({QStringLiteral("Tab")});
                continue;
            }
            const QRect board = d[std::size_t(piece->parent)].rect;
            const auto m = pieceName.match(piece->name);
            const int row = m.captured(1).toInt(), col = m.captured(2).toInt();
            const QPoint home(board.x() + int((col - 1) * board.width() / 4.0),
                              board.y() + int((row - 1) * board.height() / 4.0));
            const QPoint by = home - piece->rect.topLeft();
            if (std::abs(by.x()) <= 1 && std::abs(by.y()) <= 1) {
                keys({QStringLiteral("Tab")});
                continue;
            }
            QStringList k{QStringLiteral("Return")};
            const QString right = by.x() > 0 ? QStringLiteral("Right") : QStringLiteral("Left");
            const QString down = by.y() > 0 ? QStringLiteral("Down") : QStringLiteral("Up");
            k << repeat(QStringLiteral("shift+") + right, std::abs(by.x()) / 10)
              << repeat(right, std::abs(by.x()) % 10);
            k << repeat(QStringLiteral("shift+") + down, std::abs(by.y()) / 10) << repeat(down, std::abs(by.y()) % 10);
            k << QStringLiteral("Return");
            keys(k);
            ++moved;
            // The piece put down where it belongs, the next one.
            keys({QStringLiteral("Tab")});
        }
        QVERIFY2(waitUntil([&] { return !x.visible(QStringLiteral("^C'est gagné!$")).isEmpty(); }),
                 qPrintable(QStringLiteral("the puzzle was not finished after %1 moves").arg(moved)));
        QVERIFY(moved > 0 && moved <= 16);
        keys({QStringLiteral("Return")});
        QVERIFY(waitUntil([&] { return x.visible(QStringLiteral("^C'est gagné!$")).isEmpty(); }));
        keys({QStringLiteral("Escape")});
        QVERIFY2(waitUntil([&] { return x.windowsOf(app_.processId()) == QStringList{menu_}; }),
                 "Escape did not leave the puzzle");
    }
};

ORBALIS_TEST_MAIN(TestAtspiE2E)
#include "test_atspi_e2e.moc"
