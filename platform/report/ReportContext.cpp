/*
 * Turns the data rows and formulas of a report into the HTML of its body and the texts of its
 * running headers, using mustache templates. renderText builds one context with the whole list of
 * rows for the layout and the general header, then a separate context per row for that row's
 * header. Values become text or false on the way in, and the formatting sections rewrite them
 * while the template renders. The first template error ends the work and is returned as
 * BadTemplate.
 */
#include "platform/report/ReportContext.h"
#include "platform/sys/FallosFichero.h"
#include "platform/base/Fechas.h"
#include "platform/base/ModCad.h"
#include "platform/base/Numeros.h"
#include "platform/report/ReportErrors.h"

#include <QRegularExpression>
#include <kainjow/mustache.hpp>

namespace report {

namespace mst = kainjow::mustache;

namespace {

std::string utf8(const QString &s)
{
    return s.toStdString();
}

QString fromUtf8(const std::string &s)
{
    return QString::fromStdString(s);
}

QString numberText(const QVariant &v)
{
    if (v.metaType().id() == QMetaType::Double) {
        const double d = v.toDouble();
        // Whole values lose their decimals and others their trailing zeros: 40.0 gives "40", and
        // 2.5 passes through "2.500000" to "2.5".
        if (d == double(qint64(d)))
            return QString::number(qint64(d));
        return QString::number(d, 'f', 6).remove(QRegularExpression(QStringLiteral("0+$")));
    }
    return v.toString();
}

mst::data fieldData(const QVariant &v)
{
    // Missing and empty values become false, so a section on the field is skipped and its inverted
    // section shows. A zero becomes the text "0", which counts as present.
    if (!v.isValid())
        return mst::data(false);
    if (v.metaType().id() == QMetaType::Bool)
        return mst::data(v.toBool());
    const QString text = numberText(v);
    if (text.isEmpty())
        return mst::data(false);
    return mst::data(utf8(text));
}

// Declared ahead because fillRow and rowData call each other, one level deeper for each list of
// subreport rows.
mst::data rowData(const ReportTemplate &t, const DataRow &row, int index);

void fillRow(mst::data &d, const ReportTemplate &t, const DataRow &row, int index)
{
    for (const auto &f : row.fields)
        d.set(utf8(f.first), fieldData(f.second));
    d.set("_index", utf8(QString::number(index)));
    d.set("_first", mst::data(index == 1));
    // Subreports are matched to the template by position, and those beyond the shorter of the two
    // lists are left out. The numbering restarts at 1 in each list, so _first marks the first row
    // of every subreport.
    for (int s = 0; s < row.subreports.size() && s < t.subreports.size(); ++s) {
        mst::data list = mst::data::type::list;
        int n = 0;
        for (const DataRow &sub : row.subreports.at(s))
            list.push_back(rowData(t, sub, ++n));
        d.set(utf8(t.subreports.at(s).name), list);
    }
}

mst::data rowData(const ReportTemplate &t, const DataRow &row, int index)
{
    mst::data d = mst::data::type::object;
    fillRow(d, t, row, index);
    return d;
}

// A section that renders its content and rewrites it: {{#euros}}{{MI_IMPORTE}}{{/euros}}.
mst::data formatter(QString (*format)(const QString &))
{
    // The section receives its raw content, so it must render it before formatting. Trimming lets
    // spaces around the tag in the template do no harm to the formatted value.
    return mst::lambda2{[format](const std::string &text, const mst::renderer &render) {
        return utf8(format(fromUtf8(render(text)).trimmed()));
    }};
}

QString euros(const QString &text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    // Text that is not a number, an empty one included, is passed on unchanged.
    return ok ? Numeros::Formato_Importe(v) : text;
}

// Cut, not rounded, to two decimals as an entry box shows the value (ModCad), then written with
// them: 66.666667 is 66,66 where euros gives 66,67; 40 is 40,00.
QString centesimas(const QString &text)
{
    bool ok = false;
    text.toDouble(&ok);
    if (!ok)
        return text;
    const QString cortado = ModCad::Formatea_Importe(QString(text).replace(u'.', u','));
    return Numeros::Formato_Importe(Numeros::Leer_Numero(cortado));
}

QString entero(const QString &text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    // Rounded before the conversion, which by itself would drop the fraction.
    return ok ? Numeros::Formato_Entero(qint64(Numeros::Redondea(v, 0))) : text;
}

QString fecha(const QString &text)
{
    const QString f = Fechas::De_Base(text);
    return f.isEmpty() ? text : f;
}

mst::data formulaData(const FormulaValues &values)
{
    mst::data f = mst::data::type::object;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        f.set(utf8(it.key()), it.value().isEmpty() ? mst::data(false) : mst::data(utf8(it.value())));
    return f;
}

// A field's text as the HTML holds it: escaped, and each of its line breaks ("\r\n", "\r" or "\n",
// as the several-line boxes store them) a line break of the page, so a text typed in lines prints
// in those lines.
std::string htmlText(const std::string &s)
{
    // Escaping comes first; done afterwards, it would turn the added <br/> tags into visible text.
    const std::string escaped = mst::html_escape(s);
    std::string out;
    out.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        const char c = escaped[i];
        if (c != '\r' && c != '\n') {
            out += c;
            continue;
        }
        out += "<br/>";
        // Takes "\r\n" as one break: "a\r\nb" gives "a<br/>b", while "a\n\nb" keeps its blank line
        // with two.
        if (c == '\r' && i + 1 < escaped.size() && escaped[i + 1] == '\n')
            ++i;
    }
    return out;
}

bool render(const std::string &templ, const mst::data &context, bool escapeHtml, QString *out, QString *message)
{
    mst::mustache m(templ);
    if (!m.is_valid()) {
        *message = fromUtf8(m.error_message());
        return false;
    }
    // The body is HTML, but headers are plain text: without the pass-through function, mustache's
    // own escaping would print "&" as "&amp;" there.
    if (escapeHtml)
        m.set_custom_escape(htmlText);
    else
        m.set_custom_escape([](const std::string &s) { return s; });
    const std::string result = m.render(context);
    // Checked a second time because rendering can set an error that parsing did not find.
    if (!m.is_valid()) {
        *message = fromUtf8(m.error_message());
        return false;
    }
    *out = fromUtf8(result);
    return true;
}

// What every context holds besides the rows: formulas, draft mark, title and the formatting
// sections.
void fillCommon(mst::data &context, const ReportTemplate &t, const RunFormulas &formulas, bool draft)
{
    mst::data f = formulaData(formulas.main);
    // Each subreport's formulas sit one level down, under its name: {{formula.SUB.NAME}} beside
    // {{formula.NAME}} for the main report.
    for (auto it = formulas.subreports.cbegin(); it != formulas.subreports.cend(); ++it)
        f.set(utf8(it.key()), formulaData(it.value()));
    context.set("formula", f);
    context.set("draft", mst::data(draft));
    context.set("title", utf8(t.title));
    context.set("euros", formatter(euros));
    context.set("centesimas", formatter(centesimas));
    context.set("entero", formatter(entero));
    context.set("fecha", formatter(fecha));
}

} // namespace

int renderText(const ReportTemplate &t, const QVector<DataRow> &rows, const RunFormulas &formulas,
               bool draft, RenderedText *out, QString *message)
{
    mst::data context = mst::data::type::object;
    mst::data list = mst::data::type::list;
    for (int i = 0; i < rows.size(); ++i) {
        // The first row's fields also stand at the top level, so the layout can use them outside
        // {{#rows}}. With no rows they are absent.
        if (i == 0)
            fillRow(context, t, rows.at(i), i + 1);
        list.push_back(rowData(t, rows.at(i), i + 1));
    }
    context.set("rows", list);
    fillCommon(context, t, formulas, draft);
    for (auto it = t.partials.cbegin(); it != t.partials.cend(); ++it) {
        // The lambda keeps its own copy of the text, since it is called later, during rendering.
        const std::string text = utf8(it.value());
        context.set(utf8(it.key()), mst::partial{[text] { return text; }});
    }

    QString why;
    bool ok = render(utf8(t.layout), context, true, &out->html, &why)
        && render(utf8(t.pageHeader), context, false, &out->pageHeader, &why);
    out->rowHeaders.clear();
    // Headers are added in row order, so entry i belongs to the row numbered i + 1;
    // PagedReport::pageHeader relies on this when it reads at(row - 1).
    for (int i = 0; ok && i < rows.size(); ++i) {
        mst::data own = mst::data::type::object;
        fillRow(own, t, rows.at(i), i + 1);
        fillCommon(own, t, formulas, draft);
        QString header;
        ok = render(utf8(t.pageHeader), own, false, &header, &why);
        out->rowHeaders.append(header);
    }
    if (!ok) {
        *message = FallosFichero::Texto(FallosFichero::Causa::Danado, t.folder, why);
        // By now `out` may be partly filled, so its contents count only when the answer is 0.
        return BadTemplate;
    }
    return 0;
}

} // namespace report
