/*
 * Finds the folder of a template from a report file name and reads its manifest, layout, partials
 * and SQL into a ReportTemplate. A missing folder or manifest answers TemplateMissing; faults
 * found after that answer BadTemplate, and loading stops at the first. The shape of the data sets
 * is checked here without touching a database, and the code that fetches rows depends on those
 * checks. On failure the ReportTemplate may be partly filled, so callers have to go by the
 * returned number.
 */
#include "platform/report/ReportTemplate.h"
#include "platform/sys/FallosFichero.h"
#include "platform/report/ReportErrors.h"
#include "platform/sys/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace report {

namespace {

const QString kManifest = QStringLiteral("report.json");

// An exact match is tried first; then the folder is listed and compared without case, so DATGEN
// finds DatGen on a file system that tells case apart.
QString matchingEntry(const QString &parent, const QString &name)
{
    const QDir dir(parent);
    if (dir.exists(name))
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &e : entries) {
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    }
    return {};
}

// False means the file could not be opened; an empty file is a success with empty text.
bool readText(const QString &path, QString *text)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *text = QString::fromUtf8(f.readAll());
    return true;
}

// Subreport names become keys of the layout's context, as in formula.SUB.NAME, where a dot inside
// the name would split it.
bool validSubreportName(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_]+$"));
    return re.match(name).hasMatch();
}

bool readDataSet(const QString &folder, const QJsonObject &o, bool isMain, DataSetSpec *out, QString *why)
{
    const QJsonArray tables = o.value(QStringLiteral("tables")).toArray();
    for (const QJsonValue &t : tables) {
        const QString name = t.toString().trimmed();
        // A double quote is refused because the data code wraps table names in double quotes as
        // they stand.
        if (name.isEmpty() || name.contains(u'"')) {
            *why = frase(157);
            return false;
        }
        // The position in this list is the index by which callers give the table its data file.
        out->tables.append(name);
    }
    const QString sqlFile = o.value(QStringLiteral("sql")).toString();
    if (sqlFile.isEmpty() || !readText(QDir(folder).filePath(sqlFile), &out->sql)) {
        *why = frase(158).arg(sqlFile);
        return false;
    }
    out->sql = out->sql.trimmed();
    // Leaves the bare statement: a text ending in two semicolons loses both.
    while (out->sql.endsWith(u';'))
        out->sql.chop(1);
    // Without the placeholder the record selection would have no effect; with more than one, the
    // selection's parameters would no longer match the copies of its condition.
    if (isMain && out->sql.count(QStringLiteral("{selection}")) != 1) {
        *why = frase(159);
        return false;
    }
    // Index of the main report's file for tables given none of their own; -1 stands for no
    // fallback.
    out->defaultFile = o.value(QStringLiteral("default_file")).toInt(-1);
    const QJsonObject suite = o.value(QStringLiteral("suite_tables")).toObject();
    // QJsonObject iterates in key order, so these tables follow the alphabet rather than the
    // manifest.
    for (auto it = suite.constBegin(); it != suite.constEnd(); ++it) {
        const QString key = it.value().toString().trimmed();
        if (it.key().trimmed().isEmpty() || it.key().contains(u'"') || key.isEmpty()) {
            *why = frase(160).arg(it.key());
            return false;
        }
        out->suiteTables.append({it.key().trimmed(), key});
    }
    // A data set may read the suite's databases only, but it reads some table.
    if (out->tables.isEmpty() && out->suiteTables.isEmpty()) {
        *why = frase(161).arg(out->name);
        return false;
    }
    return true;
}

// A manifest without a page object arrives here as an empty one and yields A4 portrait with the
// margins the template already has.
bool readPage(const QJsonObject &page, ReportTemplate *t, QString *why)
{
    const QString size = page.value(QStringLiteral("size")).toString(QStringLiteral("A4"));
    if (size.compare(QStringLiteral("A4"), Qt::CaseInsensitive) == 0)
        t->pageSize = QPageSize(QPageSize::A4);
    else if (size.compare(QStringLiteral("A3"), Qt::CaseInsensitive) == 0)
        t->pageSize = QPageSize(QPageSize::A3);
    else {
        *why = frase(162).arg(size);
        return false;
    }
    const QString orientation = page.value(QStringLiteral("orientation")).toString(QStringLiteral("portrait"));
    // Unlike an unknown size, an unknown orientation is not an error; it means portrait.
    t->orientation = orientation.compare(QStringLiteral("landscape"), Qt::CaseInsensitive) == 0
                         ? QPageLayout::Landscape : QPageLayout::Portrait;
    const QJsonArray m = page.value(QStringLiteral("margins_mm")).toArray();
    if (!m.isEmpty()) {
        if (m.size() != 4) {
            *why = frase(163);
            return false;
        }
        // The manifest lists top, right, bottom, left, while QMarginsF takes left, top, right,
        // bottom: 10, 15, 20, 25 becomes left 25, top 10, right 15, bottom 20.
        t->marginsMm = QMarginsF(m[3].toDouble(), m[0].toDouble(), m[1].toDouble(), m[2].toDouble());
    }
    return true;
}

// Loads every partial the text names, and the partials they name, from the template's folder or
// the folders above it (programme folder, report folder).
bool loadPartials(const QString &folder, const QString &text, QHash<QString, QString> *partials, QString *why,
                  QStringList chain = {})
{
    static const QRegularExpression tag(QStringLiteral("\\{\\{\\s*>\\s*([^}\\s]+)\\s*\\}\\}"));
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const QString name = it.next().captured(1);
        // The chain holds the partials between the layout and this text, so a name found in it
        // includes itself. This must precede the test for loaded partials: a partial is stored
        // before its own text is scanned, and a cycle would otherwise pass as already loaded.
        if (chain.contains(name)) {
            *why = frase(164).arg(name);
            return false;
        }
        if (partials->contains(name))
            continue;
        // Limits nesting to nine levels and keeps names free of path parts, so the search stays in
        // the folders tried below.
        if (chain.size() > 8 || name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.')) {
            *why = frase(165).arg(name);
            return false;
        }
        QString content;
        QDir dir(folder);
        bool found = false;
        // Tries the template's folder, its parent and its grandparent; the nearest file wins.
        for (int up = 0; up < 3 && !found; ++up) {
            found = readText(dir.filePath(name + QStringLiteral(".html")), &content);
            if (!dir.cdUp())
                break;
        }
        if (!found) {
            *why = frase(166).arg(name);
            return false;
        }
        partials->insert(name, content);
        // Searches again from the template's folder, not from where this partial was found, so a
        // template can replace a piece that a shared partial includes.
        if (!loadPartials(folder, content, partials, why, chain + QStringList{name}))
            return false;
    }
    return true;
}

} // namespace

// Ignores case, and -1 means no such subreport. The same index addresses the subreport's files and
// its rows within a main row.
int ReportTemplate::subreportIndex(const QString &name) const
{
    for (int i = 0; i < subreports.size(); ++i) {
        if (subreports.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString templateFolder(const QString &reportFileName)
{
    QString path = Paths::normalise(reportFileName.trimmed());
    // A trailing slash would leave the file name below empty; the root itself is kept.
    while (path.endsWith(u'/') && path.size() > 1)
        path.chop(1);
    if (path.isEmpty())
        return {};
    QFileInfo info(path);
    if (info.isDir())
        return path;
    // The .rpt file need not exist: gen/DatGen.rpt leads to the folder DatGen inside gen. A name
    // that is nothing but the extension finds none.
    QString name = info.fileName();
    if (name.endsWith(QStringLiteral(".rpt"), Qt::CaseInsensitive))
        name.chop(4);
    if (name.isEmpty())
        return {};
    return matchingEntry(info.path(), name);
}

int loadTemplate(const QString &reportFileName, ReportTemplate *out, QString *message)
{
    *out = ReportTemplate{};
    const QString folder = templateFolder(reportFileName);
    QString manifestText;
    if (folder.isEmpty() || !readText(QDir(folder).filePath(kManifest), &manifestText)) {
        *message = FallosFichero::Texto(FallosFichero::Causa::NoExiste, reportFileName);
        return TemplateMissing;
    }
    auto bad = [&](const QString &why) {
        // A template the program cannot read is a damaged file, named; what is wrong follows.
        *message = FallosFichero::Texto(FallosFichero::Causa::Danado, reportFileName, why);
        return int(BadTemplate);
    };

    QJsonParseError perr;
    const QJsonDocument doc = QJsonDocument::fromJson(manifestText.toUtf8(), &perr);
    if (!doc.isObject())
        return bad(QStringLiteral("report.json: %1").arg(perr.errorString()));
    const QJsonObject o = doc.object();

    out->folder = folder;
    // Taken from the folder on disk, so the report's name has that casing and not the caller's.
    out->name = QFileInfo(folder).fileName();
    const QString layoutFile = o.value(QStringLiteral("layout")).toString(QStringLiteral("layout.html"));
    if (!readText(QDir(folder).filePath(layoutFile), &out->layout))
        return bad(frase(167).arg(layoutFile));

    QString why;
    out->title = o.value(QStringLiteral("title")).toString();
    if (!loadPartials(folder, out->layout, &out->partials, &why))
        return bad(why);
    if (o.contains(QStringLiteral("main"))) {
        out->hasMain = true;
        if (!readDataSet(folder, o.value(QStringLiteral("main")).toObject(), true, &out->main, &why))
            return bad(why);
    }
    const QJsonArray subs = o.value(QStringLiteral("subreports")).toArray();
    for (const QJsonValue &s : subs) {
        DataSetSpec spec;
        spec.name = s.toObject().value(QStringLiteral("name")).toString();
        // The duplicate test ignores case as the lookups do: Lineas and LINEAS could not be told
        // apart later.
        if (!validSubreportName(spec.name) || out->subreportIndex(spec.name) >= 0)
            return bad(frase(168).arg(spec.name));
        // Subreport rows are read once per main row, so without a main data set there would be
        // nothing to link them to.
        if (!out->hasMain)
            return bad(frase(169));
        if (!readDataSet(folder, s.toObject(), false, &spec, &why))
            return bad(why);
        out->subreports.append(spec);
    }

    if (!readPage(o.value(QStringLiteral("page")).toObject(), out, &why))
        return bad(why);
    const QJsonObject font = o.value(QStringLiteral("font")).toObject();
    // The current value serves as the default, so a key missing from the manifest keeps what
    // ReportTemplate starts with.
    out->fontFamily = font.value(QStringLiteral("family")).toString(out->fontFamily);
    out->fontPoints = font.value(QStringLiteral("size")).toDouble(out->fontPoints);

    const QJsonObject draft = o.value(QStringLiteral("draft")).toObject();
    out->draftFormula = draft.value(QStringLiteral("formula")).toString();
    out->draftValue = draft.value(QStringLiteral("value")).toString();
    out->draftText = draft.value(QStringLiteral("text")).toString(out->draftText);

    out->pageHeader = o.value(QStringLiteral("page_header")).toString();
    const QJsonObject footer = o.value(QStringLiteral("page_footer")).toObject();
    out->pageFooter = footer.value(QStringLiteral("text")).toString();
    out->firstPageFormula = footer.value(QStringLiteral("first_page")).toString();
    out->totalFormula = footer.value(QStringLiteral("total")).toString();
    // A missing word means "first"; a misspelt one, or one in other casing, fails the load instead
    // of quietly counting as "first".
    const QString counts = footer.value(QStringLiteral("first_page_is")).toString(QStringLiteral("first"));
    if (counts != u"first" && counts != u"pages_before")
        return bad(frase(170));
    out->firstPageIsPagesBefore = counts == u"pages_before";
    return 0;
}

} // namespace report
