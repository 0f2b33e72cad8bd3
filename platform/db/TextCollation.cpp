/*
 * Makes SQLite compare, sort and search text without regard to case or accents. The collation, the
 * sort key and the LIKE matcher follow one character fold, so they agree on which letters are the
 * same. The engine calls the collation and the LIKE function through callbacks that decode its
 * values and hand them on. SQLite keeps both per handle, so each connection has to be registered
 * on its own.
 */
#include "platform/db/TextCollation.h"
#include "platform/db/HandleFunctions.h"

#include <sqlite3.h>

namespace db {

namespace {

// Folds one character: accents and case go; ñ stays apart and sorts just after n.
uint foldChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80) {
        const char16_t l = (u >= 'A' && u <= 'Z') ? char16_t(u + 32) : u;
        // Doubling leaves a free odd number after each letter: n gives 220, ñ takes 221, o gives
        // 222.
        return uint(l) * 2;
    }
    // Has to precede the decomposition below, which would reduce ñ to a plain n.
    if (u == 0x00F1 || u == 0x00D1) // ñ Ñ
        return uint('n') * 2 + 1;
    QString d = QString(c).normalized(QString::NormalizationForm_D);
    const QChar base = d.isEmpty() ? c : d.at(0);
    return uint(base.toLower().unicode()) * 2;
}

} // namespace

QVector<uint> sortKey(QStringView text)
{
    QVector<uint> key;
    key.reserve(text.size());
    for (QChar c : text)
        key.append(foldChar(c));
    return key;
}

int compareText(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const uint x = foldChar(a[i]);
        const uint y = foldChar(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool likeMatch(QStringView pattern, QStringView text, QChar escape)
{
    // Iterative matcher with back-tracking on the last "%".
    qsizetype p = 0, t = 0, starP = -1, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size()) {
            QChar pc = pattern[p];
            // An escape that ends the pattern has nothing to quote, so it falls to the ordinary
            // cases below.
            if (!escape.isNull() && pc == escape && p + 1 < pattern.size()) {
                if (foldChar(pattern[p + 1]) == foldChar(text[t])) {
                    p += 2;
                    ++t;
                    continue;
                }
            } else if (pc == u'%') {
                starP = p++;
                starT = t;
                continue;
            } else if (pc == u'_' || foldChar(pc) == foldChar(text[t])) {
                ++p;
                ++t;
                continue;
            }
        }
        if (starP < 0)
            return false;
        // The last % takes one more character and matching resumes after it: with "%ab" on "aab",
        // b fails against the second a, so the retry starts at index 1 and succeeds.
        p = starP + 1;
        t = ++starT;
    }
    // The text is used up, so only % signs, which can match nothing, may remain.
    while (p < pattern.size() && pattern[p] == u'%')
        ++p;
    return p == pattern.size();
}

namespace {

// Registered for UTF-8 so that it replaces the engine's own NOCASE on UTF-8 databases.
int collate(void *, int lenA, const void *a, int lenB, const void *b)
{
    const auto *x = static_cast<const unsigned char *>(a);
    const auto *y = static_cast<const unsigned char *>(b);
    // Plain ASCII on both sides: fold in place without decoding.
    const int n = std::min(lenA, lenB);
    int i = 0;
    for (; i < n; ++i) {
        if (x[i] >= 0x80 || y[i] >= 0x80)
            break;
        int cx = x[i], cy = y[i];
        if (cx >= 'A' && cx <= 'Z') cx += 32;
        if (cy >= 'A' && cy <= 'Z') cy += 32;
        if (cx != cy)
            return cx < cy ? -1 : 1;
    }
    if (i == n && (i == lenA || x[i] < 0x80) && (i == lenB || y[i] < 0x80))
        return lenA == lenB ? 0 : (lenA < lenB ? -1 : 1);
    // All bytes before i were ASCII on both sides, so i starts a character in each and the rest
    // can be decoded alone.
    return compareText(QString::fromUtf8(reinterpret_cast<const char *>(x + i), lenA - i),
                       QString::fromUtf8(reinterpret_cast<const char *>(y + i), lenB - i));
}

QString argText(sqlite3_value *v)
{
    // The conversion to UTF-16 comes first because the byte count asked for next is that of the
    // converted text.
    const void *p = sqlite3_value_text16(v);
    const int bytes = sqlite3_value_bytes16(v);
    return p ? QString::fromUtf16(static_cast<const char16_t *>(p), bytes / 2) : QString();
}

void likeFunction(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // SQLite passes X LIKE Y as like(Y, X), so argv[0] is the pattern; NULL on either side gives
    // NULL.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    QChar escape;
    if (argc == 3) {
        const QString e = argText(argv[2]);
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e.at(0);
    }
    sqlite3_result_int(ctx, likeMatch(argText(argv[0]), argText(argv[1]), escape) ? 1 : 0);
}

} // namespace

QString likeContains(QStringView text)
{
    QString p;
    p.reserve(text.size() + 2);
    p += u'%';
    for (QChar c : text) {
        // A typed 50% becomes %50\%%, where the inner sign matches only itself.
        if (c == u'%' || c == u'_' || c == u'\\')
            p += u'\\';
        p += c;
    }
    p += u'%';
    return p;
}

bool registerTextFunctions(sqlite3 *handle, Error *error)
{
    int rc = refusedForTests(HandleFunction::TextComparison);
    if (rc == SQLITE_OK && !handle)
        rc = SQLITE_MISUSE;
    if (rc == SQLITE_OK)
        rc = sqlite3_create_collation_v2(handle, "NOCASE", SQLITE_UTF8, nullptr, collate, nullptr);
    // SQLite tells functions apart by argument count, and the third argument carries ESCAPE. The
    // first refusal stays in rc and skips what follows.
    for (int argumentos : {2, 3})
        if (rc == SQLITE_OK)
            rc = sqlite3_create_function(handle, "like", argumentos, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                         likeFunction, nullptr, nullptr);
    if (rc != SQLITE_OK && error)
        *error = handleFunctionRefused(HandleFunction::TextComparison, rc);
    return rc == SQLITE_OK;
}

} // namespace db
