// SPDX-License-Identifier: GPL-2.0-or-later
// The real program started where it cannot show itself: without a display it
// says so in French and ends with status 1 (not the toolkit's abort), and
// without XDG_RUNTIME_DIR it leaves nothing on the disk for the toolkit.
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

class TestStartEnv : public QObject {
    Q_OBJECT
    QString program_;

    // The environment of the test without anything that names a display.
    static QProcessEnvironment bare()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        return env;
    }

private Q_SLOTS:
    void initTestCase()
    {
        program_ = qEnvironmentVariable("ORBALIS_BUILD_DIR") + QStringLiteral("/app/Orbalis");
        QVERIFY2(QFile::exists(program_), qPrintable(program_));
    }

    void noDisplay_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("said");
        QTest::newRow("DISPLAY unset") << QString() << "(DISPLAY non défini)";
        // A display number of this test's own range where no server runs.
        QTest::newRow("no server there") << ":358"
                                         << "(DISPLAY « :358 » injoignable)";
    }
    void noDisplay()
    {
        QFETCH(QString, display);
        QFETCH(QString, said);
        QProcessEnvironment env = bare();
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program_, {});
        QVERIFY(p.waitForFinished(60000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        // No abort; what it said, should it end otherwise.
        QVERIFY2(p.exitStatus() == QProcess::NormalExit,
                 qPrintable(QStringLiteral("ended by signal %1: %2").arg(p.exitCode()).arg(err)));
        QCOMPARE(p.exitCode(), 1);
        QVERIFY2(err.startsWith(QStringLiteral("Orbalis : aucun écran graphique n'est disponible ") + said),
                 qPrintable(err));
        QVERIFY2(!err.contains(QStringLiteral("Reinstalling")), qPrintable(err));
    }

    // The toolkit would make $TMPDIR/runtime-<user> as it starts. The program
    // is started alone in a folder (no data beside it): its error about the
    // menu's first picture comes once the toolkit is up.
    void noRuntimeFolderMade()
    {
        QTemporaryDir home, temp;
        QVERIFY(home.isValid() && temp.isValid());
        const QString copy = home.filePath(QStringLiteral("Orbalis"));
        QVERIFY(QFile::copy(program_, copy));
        QProcessEnvironment env = bare();
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.insert(QStringLiteral("TMPDIR"), temp.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(copy, {});
        QVERIFY(p.waitForStarted());
        QByteArray err;
        QTRY_VERIFY_WITH_TIMEOUT((err += p.readAllStandardError()).contains("sommaire.gif"), 60000);
        QVERIFY2(err.contains("Erreur d'exécution"), err.constData());
        QVERIFY2(!err.contains("QStandardPaths"), err.constData());
        const QStringList left = QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
        p.kill();  // its error box waits for a click
        p.waitForFinished();
    }
};

ORBALIS_TEST_MAIN(TestStartEnv)
#include "test_startenv.moc"
