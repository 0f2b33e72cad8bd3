/*
 * Turns a selection formula into an SQL condition with bound values, and splits "Name=value"
 * assignments. parseSelection() runs a Parser, which pulls tokens one at a time from its Lexer and
 * descends from OR through AND and NOT to a comparison; each level hands its SQL text up, while
 * operand() collects parameters and fields on the way. The first fault met is the one reported,
 * with its position. parseAssignment() uses the Lexer alone, and quoted() writes texts that the
 * Lexer reads back unchanged.
 */
#include "platform/report/FormulaLanguage.h"
#include "platform/report/ReportErrors.h"

namespace report {

namespace {

// Texts of what is wrong in a formula among the texts of the platform parts: where (the position
// after what), then each fault of a selection formula and of an assignment, told after the
// sentence that names the report.
constexpr int kEnPosicion = 140;
constexpr int kPalabra = 141;
constexpr int kCaracter = 142;
constexpr int kFaltaLlave = 143;
constexpr int kCampoSinTabla = 144;
constexpr int kNombreCampo = 145;
constexpr int kFaltaComilla = 146;
constexpr int kNumeroMalo = 147;
constexpr int kSobraTexto = 148;
constexpr int kAnidados = 149;
constexpr int kFaltaParentesis = 150;
constexpr int kEsperaOperando = 151;
constexpr int kEsperaComparacion = 152;
constexpr int kNoEsAsignacion = 153;
constexpr int kValorMalo = 154;

enum class Tok { End, Field, Text, Number, Bool, Op, And, Or, Not, LParen, RParen, Error };

// One token. `text` and `field` are filled only for the kinds that use them; `pos` counts from 1,
// as the user is told it.
struct Token {
    Tok kind = Tok::End;
    QString text;      // operator, text value, number as written
    FieldRef field;
    int pos = 0;
};

// Names end up between double quotes in the SQL, so a double quote inside one would end the
// identifier early. Braces, dots and single quotes are refused too, being marks of the formula
// language; spaces inside a name are allowed.
bool validName(const QString &name)
{
    if (name.trimmed().isEmpty())
        return false;
    for (const QChar c : name) {
        if (c == u'"' || c == u'{' || c == u'}' || c == u'.' || c == u'\'' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// Keeps a reference to the string, not a copy: the string must outlive the Lexer. At the end of
// the text next() returns End however often it is called.
class Lexer {
public:
    explicit Lexer(const QString &s) : m_s(s) {}

    Token next()
    {
        while (m_i < m_s.size() && m_s.at(m_i).isSpace())
            ++m_i;
        Token t;
        t.pos = int(m_i) + 1;
        if (m_i >= m_s.size())
            return t;
        const QChar c = m_s.at(m_i);
        if (c == u'{')
            return field(t);
        if (c == u'\'' || c == u'"')
            return text(t, c);
        // A minus sign or a point starts a number only with a digit right after it: "-5" and ".5"
        // are numbers, "- 5" is a wrong character. The language has no arithmetic, so a minus
        // cannot mean anything else.
        if (c.isDigit() || ((c == u'-' || c == u'.') && m_i + 1 < m_s.size() && m_s.at(m_i + 1).isDigit()))
            return number(t);
        if (c == u'(') { ++m_i; t.kind = Tok::LParen; return t; }
        if (c == u')') { ++m_i; t.kind = Tok::RParen; return t; }
        if (c == u'=' ) { ++m_i; t.kind = Tok::Op; t.text = QStringLiteral("="); return t; }
        if (c == u'<' || c == u'>') {
            ++m_i;
            t.kind = Tok::Op;
            t.text = c;
            // Takes the longer operator when there is one: "<=", ">=" or "<>". The reverse "><"
            // stays two tokens, and the parser then fails for want of an operand.
            if (m_i < m_s.size() && (m_s.at(m_i) == u'=' || (c == u'<' && m_s.at(m_i) == u'>')))
                t.text += m_s.at(m_i++);
            return t;
        }
        if (c.isLetter()) {
            qsizetype j = m_i;
            while (j < m_s.size() && (m_s.at(j).isLetterOrNumber() || m_s.at(j) == u'_'))
                ++j;
            // Upper case makes keywords match in any case; operand() relies on it when it compares
            // with "TRUE".
            const QString word = m_s.mid(m_i, j - m_i).toUpper();
            m_i = j;
            if (word == u"AND") { t.kind = Tok::And; return t; }
            if (word == u"OR") { t.kind = Tok::Or; return t; }
            if (word == u"NOT") { t.kind = Tok::Not; return t; }
            if (word == u"TRUE" || word == u"FALSE") { t.kind = Tok::Bool; t.text = word; return t; }
            return error(t, frase(kPalabra).arg(word));
        }
        return error(t, frase(kCaracter).arg(c));
    }

    QString message;

private:
    // Some errors leave m_i where it was, so the next call may give the same error again. Callers
    // must stop at an Error token rather than skip it.
    Token error(Token t, const QString &why)
    {
        t.kind = Tok::Error;
        message = why;
        return t;
    }

    Token field(Token t)
    {
        const qsizetype close = m_s.indexOf(u'}', m_i);
        if (close < 0)
            return error(t, frase(kFaltaLlave));
        const QString inner = m_s.mid(m_i + 1, close - m_i - 1).trimmed();
        // Moves past the brace before the name is checked, so the errors below leave the whole
        // field consumed.
        m_i = close + 1;
        // Splits at the first dot. In "{A.B.C}" the field part becomes "B.C", which validName()
        // then refuses for its dot.
        const qsizetype dot = inner.indexOf(u'.');
        if (dot < 0)
            return error(t, frase(kCampoSinTabla).arg(inner));
        t.field.table = inner.left(dot).trimmed();
        t.field.field = inner.mid(dot + 1).trimmed();
        if (!validName(t.field.table) || !validName(t.field.field))
            return error(t, frase(kNombreCampo).arg(inner));
        t.kind = Tok::Field;
        return t;
    }

    Token text(Token t, QChar quote)
    {
        QString value;
        qsizetype j = m_i + 1;
        for (;;) {
            if (j >= m_s.size())
                return error(t, frase(kFaltaComilla));
            if (m_s.at(j) == quote) {
                // A doubled quote stands for one: 'it''s' gives it's. The other kind of quote is
                // an ordinary character here.
                if (j + 1 < m_s.size() && m_s.at(j + 1) == quote) {
                    value += quote;
                    j += 2;
                    continue;
                }
                break;
            }
            value += m_s.at(j++);
        }
        m_i = j + 1;
        t.kind = Tok::Text;
        t.text = value;
        return t;
    }

    Token number(Token t)
    {
        qsizetype j = m_i;
        if (m_s.at(j) == u'-')
            ++j;
        bool dot = false;
        // Takes one point at most: "1.2.3" ends as "1.2", and ".3" becomes a token of its own that
        // the grammar has no place for.
        while (j < m_s.size() && (m_s.at(j).isDigit() || (!dot && m_s.at(j) == u'.'))) {
            if (m_s.at(j) == u'.')
                dot = true;
            ++j;
        }
        t.kind = Tok::Number;
        t.text = m_s.mid(m_i, j - m_i);
        m_i = j;
        // Refuses "12abc" as a whole instead of reading 12 and then a word.
        if (j < m_s.size() && (m_s.at(j).isLetter() || m_s.at(j) == u'_'))
            return error(t, frase(kNumeroMalo));
        return t;
    }

    const QString &m_s;
    qsizetype m_i = 0;
};

// Whole numbers are bound as integers: "14" gives 14. Whatever toLongLong() refuses, such as "1.5"
// or a number beyond 64 bits, becomes a double.
QVariant numberValue(const QString &text)
{
    bool ok = false;
    const qlonglong whole = text.toLongLong(&ok);
    if (ok)
        return whole;
    return text.toDouble();
}

// Recursive descent with one token of lookahead: m_tok is the next token not yet used, loaded
// first by the constructor. Serves for one parse, since parameters, fields and message build up in
// its members.
class Parser {
public:
    explicit Parser(const QString &s) : m_lex(s) { advance(); }

    bool parse(SelectionSql *out, QString *message)
    {
        QString sql;
        const bool ok = orExpr(sql) && expectEnd();
        if (!ok) {
            if (message)
                *message = m_message;
            return false;
        }
        // `out` is filled only after the whole formula has been accepted, so a fault halfway
        // leaves no partial condition.
        out->condition = sql;
        out->params = m_params;
        out->fields = m_fields;
        return true;
    }

private:
    void advance()
    {
        m_tok = m_lex.next();
        // A lexer fault is recorded as soon as its token is loaded. The grammar then fails on the
        // Error token too, but fail() keeps the earlier and more exact message.
        if (m_tok.kind == Tok::Error && m_message.isEmpty())
            m_message = frase(kEnPosicion).arg(m_lex.message, QString::number(m_tok.pos));
    }

    bool fail(const QString &why)
    {
        if (m_message.isEmpty())
            m_message = frase(kEnPosicion).arg(why, QString::number(m_tok.pos));
        return false;
    }

    bool expectEnd()
    {
        // Without this check "{T.A}=1 {T.B}=2" would pass with its second half ignored.
        return m_tok.kind == Tok::End || fail(frase(kSobraTexto));
    }

    bool orExpr(QString &sql)
    {
        if (!andExpr(sql))
            return false;
        while (m_tok.kind == Tok::Or) {
            advance();
            QString right;
            if (!andExpr(right))
                return false;
            // No parentheses are added: SQL also binds AND tighter than OR, so the text keeps the
            // grouping found here.
            sql = sql + QStringLiteral(" OR ") + right;
        }
        return true;
    }

    bool andExpr(QString &sql)
    {
        if (!notExpr(sql))
            return false;
        while (m_tok.kind == Tok::And) {
            advance();
            QString right;
            if (!notExpr(right))
                return false;
            sql = sql + QStringLiteral(" AND ") + right;
        }
        return true;
    }

    // Both NOT and a parenthesis come back through here, so one counter bounds both. The
    // comparison itself takes a level: 199 parentheses around it pass, 200 fail.
    bool notExpr(QString &sql)
    {
        // Nesting is bounded so that no formula can exhaust the stack.
        if (++m_depth > kMaxDepth)
            return fail(frase(kAnidados));
        const bool ok = notExprInner(sql);
        --m_depth;
        return ok;
    }

    bool notExprInner(QString &sql)
    {
        if (m_tok.kind == Tok::Not) {
            advance();
            QString inner;
            if (!notExpr(inner))
                return false;
            sql = QStringLiteral("NOT ") + inner;
            return true;
        }
        if (m_tok.kind == Tok::LParen) {
            advance();
            QString inner;
            if (!orExpr(inner))
                return false;
            if (m_tok.kind != Tok::RParen)
                return fail(frase(kFaltaParentesis));
            advance();
            sql = QStringLiteral("(") + inner + QStringLiteral(")");
            return true;
        }
        return comparison(sql);
    }

    // Operands are read left to right and the SQL is joined in the same order, so the n-th "?"
    // matches the n-th parameter. For {T.A}=1 AND {T.B}='x' the text is ("T"."A" = ?) AND ("T"."B"
    // = ?), with 1 and x to bind.
    bool operand(QString &sql)
    {
        switch (m_tok.kind) {
        case Tok::Field:
            m_fields.append(m_tok.field);
            sql = QStringLiteral("\"%1\".\"%2\"").arg(m_tok.field.table, m_tok.field.field);
            break;
        case Tok::Text:
            sql = QStringLiteral("?");
            m_params.append(m_tok.text);
            break;
        case Tok::Number:
            sql = QStringLiteral("?");
            m_params.append(numberValue(m_tok.text));
            break;
        case Tok::Bool:
            sql = QStringLiteral("?");
            // Truth values are bound as the integers 1 and 0.
            m_params.append(m_tok.text == u"TRUE" ? 1 : 0);
            break;
        default:
            return fail(frase(kEsperaOperando));
        }
        advance();
        return true;
    }

    bool comparison(QString &sql)
    {
        QString left, right;
        if (!operand(left))
            return false;
        if (m_tok.kind != Tok::Op)
            return fail(frase(kEsperaComparacion));
        // Copied before advance(), which replaces m_tok.
        const QString op = m_tok.text;
        advance();
        if (!operand(right))
            return false;
        sql = QStringLiteral("(%1 %2 %3)").arg(left, op, right);
        return true;
    }

    static constexpr int kMaxDepth = 200;
    Lexer m_lex;
    Token m_tok;
    int m_depth = 0;
    QString m_message;
    QVariantList m_params;
    QList<FieldRef> m_fields;
};

} // namespace

// `out` is cleared first, so after a failure its condition is empty, which also means every row.
// Callers must go by the return value, not by the condition.
bool parseSelection(const QString &formula, SelectionSql *out, QString *message)
{
    *out = SelectionSql{};
    if (formula.trimmed().isEmpty())
        return true;
    return Parser(formula).parse(out, message);
}

// Leaves `out` untouched on failure. The message is a general one for the name or for the value;
// the Lexer's own is not passed on.
bool parseAssignment(const QString &text, FormulaValue *out, QString *message)
{
    // The first "=" divides, so the value may contain others: X='a=b' gives a=b.
    const qsizetype eq = text.indexOf(u'=');
    const QString name = eq < 0 ? QString() : text.left(eq).trimmed();
    // validName() lets inner spaces pass, but a formula's name may not have them.
    if (eq < 0 || !validName(name) || name.contains(u' ')) {
        if (message)
            *message = frase(kNoEsAsignacion);
        return false;
    }
    // A named string because the Lexer only refers to it; a temporary would be gone before next()
    // is called.
    const QString rest = text.mid(eq + 1);
    Lexer lex(rest);
    const Token value = lex.next();
    const Token end = lex.next();
    const bool valueOk = value.kind == Tok::End || value.kind == Tok::Text || value.kind == Tok::Number;
    // An empty value is accepted, as in "X=". After a text or number nothing may follow, so "X=1
    // 2" is refused.
    if (!valueOk || (value.kind != Tok::End && end.kind != Tok::End)) {
        if (message)
            *message = frase(kValorMalo);
        return false;
    }
    out->name = name;
    out->value = value.text;
    return true;
}

// For example D'Or becomes 'D''Or', which Lexer::text() turns back into D'Or.
QString quoted(const QString &value)
{
    QString v = value;
    v.replace(u'\'', QStringLiteral("''"));
    return u'\'' + v + u'\'';
}

} // namespace report
