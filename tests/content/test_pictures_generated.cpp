// SPDX-License-Identifier: GPL-2.0-or-later
// The committed pictures are exactly what the pictures generator draws: it is
// run into a temporary folder and every file it writes must equal the
// repository's, byte for byte. The generator needs node.js and its pinned npm
// packages; without a node_modules beside it they are installed into the
// build folder first (npm ci, once).
#include "support/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {
const QString kPictures = QStringLiteral(PICTURES_DIR);
const QString kRepo = QStringLiteral(PICTURES_DIR "/../..");

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Run {
    bool ok = false;
    QString output;
};

Run run(const QString& program, const QStringList& args, const QString& dir, const QProcessEnvironment& env,
        int timeoutMs)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    Run r;
    const bool finished = p.waitForFinished(timeoutMs);
    r.output = QString::fromUtf8(p.readAll());
    r.ok = finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return r;
}
}

class TestPicturesGenerated : public QObject {
    Q_OBJECT

    QTemporaryDir out_;
    QStringList written_;

private Q_SLOTS:
    void initTestCase()
    {
        if (QStringLiteral(NODE_EXE).isEmpty() || QStringLiteral(NODE_EXE).endsWith(QStringLiteral("NOTFOUND")))
            QSKIP("node.js is not installed: the pictures' sizes are checked by content_pictures only");
        QVERIFY(out_.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!QFile::exists(kPictures + QStringLiteral("/node_modules/@resvg/resvg-js/package.json"))) {
            const QString tools = QStringLiteral(PICTURES_TOOLS_DIR);
            if (!QFile::exists(tools + QStringLiteral("/node_modules/@resvg/resvg-js/package.json"))) {
                QDir().mkpath(tools);
                for (const char* f : {"package.json", "package-lock.json"}) {
                    QFile::remove(tools + u'/' + QLatin1String(f));
                    QVERIFY(QFile::copy(kPictures + u'/' + QLatin1String(f), tools + u'/' + QLatin1String(f)));
                }
                const Run npm = run(QStringLiteral(NPM_EXE), {"ci", "--no-audit", "--no-fund"}, tools, env, 240000);
                QVERIFY2(npm.ok, qPrintable(npm.output));
            }
            env.insert(QStringLiteral("PICTURES_NODE_MODULES"), tools + QStringLiteral("/node_modules"));
        }
        env.remove(QStringLiteral("PICTURES_PNG"));
        const Run gen = run(QStringLiteral(NODE_EXE), {"generate.mjs", "--out", out_.path()}, kPictures, env, 240000);
        QVERIFY2(gen.ok, qPrintable(gen.output));
        QDirIterator it(out_.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            written_ << QDir(out_.path()).relativeFilePath(it.next());
        written_.sort();
    }

    // Everything the screens open is among what the generator writes.
    void writesThePictures()
    {
        for (const char* f :
             {"data/Fiche/fichetat.gif", "data/Ecole/HEcole.gif", "data/Hspot/Hspotecole.hsp", "data/Euro/Grèce.gif",
              "data/Mode/Royaume-Uni.gif", "data/Table/Suède.gif", "src/controls/images/flags/pays-bas.png",
              "src/readers/images/parlement.png", "content/pictures/drawn-texts.txt"})
            QVERIFY2(written_.contains(QString::fromUtf8(f)), f);
    }

    void committedFileIsGenerated_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& f : written_)
            QTest::newRow(qPrintable(f)) << f;
    }

    void committedFileIsGenerated()
    {
        QFETCH(QString, file);
        const QByteArray committed = readAll(kRepo + u'/' + file);
        QVERIFY2(!committed.isEmpty(), qPrintable(file + QStringLiteral(" is not in the repository")));
        QVERIFY2(committed == readAll(out_.path() + u'/' + file),
                 qPrintable(file + QStringLiteral(" differs from what content/pictures/generate.mjs draws")));
    }
};

ORBALIS_TEST_MAIN(TestPicturesGenerated)
#include "test_pictures_generated.moc"
