// SPDX-License-Identifier: GPL-2.0-or-later
// gen_texts: writes the French text files of the data folder from the
// readable UTF-8 sources in content/texts/sources/ (see content/README.md).
//
//   gen_texts <sources folder> <data folder>
//
// Every *.json of the sources folder names its output ("Data/Table.txt",
// relative to the data folder) and its kind:
// - "fields": one line per record, every field between double quotes,
//   separated by commas, the line ended by CRLF; a field given as an array of
//   strings is those strings joined by CRLF.
// - "records": fixed-length records ("widths"), each field right-padded with
//   spaces to its width, nothing between records.
// Records come either as "records" (an array of records) or as "groups"
// (an array of {"name": ..., "records": [...]}, written one after the other;
// the name only labels the group in messages). A text that the program's
// readers would misread, or that does not exist in Windows-1252, is refused:
// the tool names the file, the record and the field, and exits with 1.
#include "runtime/Win1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace {

struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void refuse(const QString& where, const QString& why)
{
    throw Refused((where + QStringLiteral(": ") + why).toStdString());
}

// One record with its place, for messages.
struct Record {
    QJsonArray fields;
    QString where;  // "record 3 (group Allemagne, 3rd of the group)"
};

QString describe(const QString& file, const Record& r, int field)
{
    return QStringLiteral("%1, %2, field %3").arg(file, r.where).arg(field + 1);
}

// Encodes one line of text (no line breaks) into Windows-1252, refusing what
// the readers could not give back as written.
QByteArray encodeLine(const QString& text, const QString& where)
{
    const QString nfc = text.normalized(QString::NormalizationForm_C);
    for (QChar c : nfc) {
        const char16_t u = c.unicode();
        if (u == u'"')
            refuse(where, QStringLiteral("double quote in the text (use « »): %1").arg(text));
        // Tabs, line ends and the C1 controls that Windows-1252 leaves undefined.
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
            refuse(where,
                   QStringLiteral("control character U+%1 in: %2").arg(unsigned(u), 4, 16, QLatin1Char('0')).arg(text));
    }
    bool ok = true;
    QByteArray bytes = rt::toWin1252(nfc, &ok);
    if (!ok) {
        QString bad;
        for (QChar c : nfc) {
            bool one = true;
            rt::toWin1252(QString(c), &one);
            if (!one)
                bad += QStringLiteral(" U+%1").arg(unsigned(c.unicode()), 4, 16, QLatin1Char('0'));
        }
        refuse(where, QStringLiteral("character not in Windows-1252 (%1) in: %2").arg(bad.trimmed(), text));
    }
    return bytes;
}

void refuseOuterSpaces(const QString& text, const QString& where)
{
    if (text.isEmpty())
        return;
    if (text.front().isSpace() || text.back().isSpace())
        refuse(where, QStringLiteral("space at the start or the end of: «%1»").arg(text));
}

// A field of a "fields" source: a string, or an array of lines.
QByteArray fieldText(const QJsonValue& value, const QString& where)
{
    QStringList lines;
    if (value.isString()) {
        lines << value.toString();
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        if (array.isEmpty())
            refuse(where, QStringLiteral("empty array of lines"));
        for (const QJsonValue& line : array) {
            if (!line.isString())
                refuse(where, QStringLiteral("a line of the field is not a string"));
            lines << line.toString();
        }
    } else {
        refuse(where, QStringLiteral("a field must be a string or an array of strings"));
    }
    // Line breaks may close a field (the anthem's parts follow one another
    // with nothing added between), spaces may not.
    QString joined = lines.join(u'\n');
    while (joined.startsWith(u'\n'))
        joined.remove(0, 1);
    while (joined.endsWith(u'\n'))
        joined.chop(1);
    refuseOuterSpaces(joined, where);
    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += "\r\n";
        out += encodeLine(lines[i], where);
    }
    return out;
}

QByteArray writeFields(const QString& file, const QList<Record>& records)
{
    QByteArray out;
    for (const Record& r : records) {
        if (r.fields.isEmpty())
            refuse(file + QStringLiteral(", ") + r.where, QStringLiteral("record without fields"));
        for (int f = 0; f < r.fields.size(); ++f) {
            if (f > 0)
                out += ',';
            out += '"';
            out += fieldText(r.fields[f], describe(file, r, f));
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}

QByteArray writeRecords(const QString& file, const QJsonObject& source, const QList<Record>& records)
{
    const QJsonArray widthsJson = source.value(QStringLiteral("widths")).toArray();
    QList<int> widths;
    for (const QJsonValue& w : widthsJson) {
        if (!w.isDouble() || w.toInt() < 1)
            refuse(file, QStringLiteral("\"widths\" must be positive whole numbers"));
        widths << w.toInt();
    }
    if (widths.isEmpty())
        refuse(file, QStringLiteral("kind \"records\" needs \"widths\""));

    QByteArray out;
    for (const Record& r : records) {
        if (r.fields.size() != widths.size())
            refuse(file + QStringLiteral(", ") + r.where,
                   QStringLiteral("%1 fields where the widths give %2").arg(r.fields.size()).arg(widths.size()));
        for (int f = 0; f < widths.size(); ++f) {
            const QString where = describe(file, r, f);
            if (!r.fields[f].isString())
                refuse(where, QStringLiteral("a field of a fixed-length record must be a string"));
            const QString text = r.fields[f].toString();
            refuseOuterSpaces(text, where);
            const QByteArray bytes = encodeLine(text, where);
            if (bytes.size() > widths[f])
                refuse(where, QStringLiteral("%1 bytes, longer than its field of %2: %3")
                                  .arg(bytes.size())
                                  .arg(widths[f])
                                  .arg(text));
            out += bytes;
            out += QByteArray(widths[f] - bytes.size(), ' ');
        }
    }
    return out;
}

QString ordinal(int n)
{
    return QString::number(n) + (n == 1   ? QStringLiteral("st")
                                 : n == 2 ? QStringLiteral("nd")
                                 : n == 3 ? QStringLiteral("rd")
                                          : QStringLiteral("th"));
}

QList<Record> collectRecords(const QString& file, const QJsonObject& source)
{
    QList<Record> records;
    auto take = [&](const QJsonArray& list, const QString& group) {
        int inGroup = 0;
        for (const QJsonValue& v : list) {
            ++inGroup;
            Record r;
            const int number = int(records.size()) + 1;
            r.where = group.isEmpty()
                          ? QStringLiteral("record %1").arg(number)
                          : QStringLiteral("record %1 (%2 of group %3)").arg(number).arg(ordinal(inGroup), group);
            if (!v.isArray())
                refuse(file + QStringLiteral(", ") + r.where, QStringLiteral("a record must be an array of fields"));
            r.fields = v.toArray();
            records << r;
        }
    };
    const bool hasRecords = source.contains(QStringLiteral("records"));
    const bool hasGroups = source.contains(QStringLiteral("groups"));
    if (hasRecords == hasGroups)
        refuse(file, QStringLiteral("give either \"records\" or \"groups\""));
    if (hasRecords) {
        take(source.value(QStringLiteral("records")).toArray(), {});
    } else {
        for (const QJsonValue& g : source.value(QStringLiteral("groups")).toArray()) {
            const QJsonObject group = g.toObject();
            const QString name = group.value(QStringLiteral("name")).toString();
            if (name.isEmpty())
                refuse(file, QStringLiteral("a group without a \"name\""));
            take(group.value(QStringLiteral("records")).toArray(), name);
        }
    }
    if (records.isEmpty())
        refuse(file, QStringLiteral("no records"));
    return records;
}

struct Output {
    QString relative;  // "Data/Table.txt"
    QByteArray bytes;
};

Output generate(const QString& path)
{
    const QString file = QFileInfo(path).fileName();
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        refuse(file, QStringLiteral("cannot be read"));
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(in.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        refuse(file, QStringLiteral("JSON error at byte %1: %2").arg(error.offset).arg(error.errorString()));
    if (!doc.isObject())
        refuse(file, QStringLiteral("the source must be a JSON object"));
    const QJsonObject source = doc.object();

    Output out;
    out.relative = source.value(QStringLiteral("output")).toString().normalized(QString::NormalizationForm_C);
    if (out.relative.isEmpty() || QDir::isAbsolutePath(out.relative) || out.relative.contains(QStringLiteral("..")) ||
        out.relative.contains(u'\\'))
        refuse(file, QStringLiteral("\"output\" must be a relative path such as \"Data/Table.txt\""));

    const QList<Record> records = collectRecords(file, source);
    const QString kind = source.value(QStringLiteral("kind")).toString();
    if (kind == QStringLiteral("fields"))
        out.bytes = writeFields(file, records);
    else if (kind == QStringLiteral("records"))
        out.bytes = writeRecords(file, source, records);
    else
        refuse(file, QStringLiteral("unknown \"kind\" «%1» (fields or records)").arg(kind));
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: gen_texts <sources folder> <data folder>\n";
        return 2;
    }
    const QDir sources(args[1]);
    const QDir data(args[2]);
    const QStringList names = sources.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    if (!sources.exists() || names.isEmpty()) {
        err << "gen_texts: no *.json sources in " << args[1] << "\n";
        return 1;
    }

    // Everything is checked before anything is written, so a refused text
    // leaves the data folder as it was.
    QList<Output> outputs;
    QSet<QString> seen;
    try {
        for (const QString& name : names) {
            Output o = generate(sources.filePath(name));
            if (seen.contains(o.relative))
                refuse(name, QStringLiteral("a second source for %1").arg(o.relative));
            seen.insert(o.relative);
            outputs << o;
        }
    } catch (const Refused& e) {
        err << "gen_texts: refused: " << QString::fromStdString(e.what()) << "\n";
        return 1;
    }

    for (const Output& o : outputs) {
        const QString target = data.filePath(o.relative);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QSaveFile f(target);
        if (!f.open(QIODevice::WriteOnly) || f.write(o.bytes) != o.bytes.size() || !f.commit()) {
            err << "gen_texts: cannot write " << target << "\n";
            return 1;
        }
        QTextStream(stdout) << "gen_texts: " << o.relative << " (" << o.bytes.size() << " bytes)\n";
    }
    return 0;
}
