/*
 * Converts dates between form text, QDate and stored ISO text. Leer is the one parser of form
 * text: Valida and A_Base build on it and De_Base falls back to it. A failed parse travels as an
 * invalid QDate and ends as an empty text or a Null.
 */
#include "platform/base/Fechas.h"

#include <QRegularExpression>

namespace Fechas {

bool Vacia(const QString &fecha)
{
    // Blanks go first, so an unfilled "  /  /    " also reduces to "//".
    QString t = fecha;
    t.remove(u' ');
    return t.isEmpty() || t == QStringLiteral("//");
}

QDate Leer(const QString &fecha)
{
    // \z is needed because $ would also accept a final line break.
    static const QRegularExpression re(QStringLiteral(R"(\A([0-9]{2})/([0-9]{2})/([0-9]{4})\z)"));
    const auto m = re.match(fecha);
    if (!m.hasMatch())
        return {};
    // Invalid when out of range; there is no year 0.
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

bool Valida(const QString &fecha)
{
    return Leer(fecha).isValid();
}

QString Texto(const QDate &fecha)
{
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QVariant A_Base(const QString &fecha)
{
    const QDate d = Leer(fecha);
    return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant();
}

QString De_Base(const QVariant &valor)
{
    if (!valor.isValid() || valor.isNull())
        return {};
    const QString s = valor.toString().trimmed();
    // Ten characters hold the ISO date, so "2004-08-05T00:00:00" loses its time part.
    QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    // Stored text in the form layout is accepted too; text that fits neither gives "".
    if (!d.isValid())
        d = Leer(s);
    return Texto(d);
}

QString En_Letra(const QDate &fecha, const QString &letra)
{
    static const char *const espanol[12] = {"ENERO", "FEBRERO", "MARZO", "ABRIL", "MAYO", "JUNIO", "JULIO",
                                            "AGOSTO", "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
    static const char *const euskara[12] = {"URTARRILA", "OTSAILA", "MARTXOA", "APIRILA", "MAIATZA", "EKAINA",
                                            "UZTAILA", "ABUZTUA", "IRAILA", "URRIA", "AZAROA", "ABENDUA"};
    if (!fecha.isValid())
        return {};
    const QString dia = QString::number(fecha.day());
    const QString anio = QStringLiteral("%1").arg(fecha.year(), 4, 10, QLatin1Char('0'));
    // August, month 8, takes index 7; the validity check above keeps month 0 of an invalid date
    // from indexing -1.
    const int mes = fecha.month() - 1;
    if (letra == QStringLiteral("C"))
        return dia + QStringLiteral(" de ") + QLatin1String(espanol[mes]) + QStringLiteral(" de ") + anio;
    if (letra == QStringLiteral("E"))
        return anio + QStringLiteral(" eko ") + QLatin1String(euskara[mes]) + QStringLiteral(" ren ") + dia
            + QStringLiteral(" (e)an");
    return {};
}

} // namespace Fechas
