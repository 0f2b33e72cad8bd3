#include "libs/common/Registro.h"
#include "libs/common/Fechas.h"
#include "platform/base/Textos.h"

#include <QDate>

namespace registro {

namespace {

// Texts of a refused date among the texts of the platform parts (Textos::Texto_Comun): with the
// field's caption, and without one.
constexpr int kFechaDe = 62;
constexpr int kFecha = 63;
// Text of a record without its key.
constexpr int kSinClave = 72;

QVector<const Rotulos *> &rotulos()
{
    static QVector<const Rotulos *> r;
    return r;
}

QString texto(const QVariant &v)
{
    const QString s = v.toString();
    return s.isNull() ? QStringLiteral("") : s; // an empty text is stored as such, never as Null
}

} // namespace

QVariant aBase(Clase clase, const QVariant &valor)
{
    switch (clase) {
    case Clase::Texto:
    case Clase::TextoCero:
    case Clase::Memo:
        return texto(valor);
    case Clase::Fecha: {
        const QString s = valor.toString();
        if (Fechas::Vacia(s))
            return QVariant();
        // A text that is no date is kept as it is, for rechazo() to name it.
        return Fechas::Valida(s) ? Fechas::A_Base(s) : QVariant(s);
    }
    case Clase::Anio: {
        const QString s = valor.toString();
        return s.isEmpty() ? QVariant() : QVariant(s);
    }
    case Clase::Entero:
        return qint32(valor.toInt());
    case Clase::Decimal:
        return valor.toDouble();
    case Clase::SiNo:
        return valor.toBool() ? 1 : 0;
    }
    return valor;
}

QVariant deBase(Clase clase, const QVariant &guardado)
{
    const bool nulo = !guardado.isValid() || guardado.isNull();
    switch (clase) {
    case Clase::Texto:
    case Clase::Anio:
    case Clase::Memo:
        return nulo ? QString() : guardado.toString();
    case Clase::TextoCero:
        return nulo ? QStringLiteral("0") : guardado.toString();
    case Clase::Fecha: {
        if (nulo)
            return QString();
        // A stored text that is no date is shown as it stands rather than lost.
        const QString s = guardado.toString().trimmed();
        const QDate d = QDate::fromString(s.left(10), Qt::ISODate);
        return d.isValid() ? Fechas::Texto(d) : s;
    }
    case Clase::Entero:
        return qint32(nulo ? 0 : guardado.toLongLong());
    case Clase::Decimal:
        return nulo ? 0.0 : guardado.toDouble();
    case Clase::SiNo:
        return !nulo && guardado.toLongLong() != 0;
    }
    return guardado;
}

QString rechazo(Clase clase, const QString &campo, const QVariant &valor)
{
    if (clase != Clase::Fecha)
        return {};
    const QString s = valor.toString();
    if (Fechas::Vacia(s) || Fechas::Valida(s))
        return {};
    const QString letra = Textos::Letra_Idioma();
    const QString rotulo = Rotulos::De(campo);
    return rotulo.isEmpty() ? Textos::Texto_Comun(kFecha, letra).arg(s)
                            : Textos::Texto_Comun(kFechaDe, letra).arg(s, rotulo);
}

QString sinClave()
{
    return Textos::Texto_Comun(kSinClave, Textos::Letra_Idioma());
}

Rotulos::Rotulos(Rotulo rotulo) : m_rotulo(std::move(rotulo))
{
    rotulos().append(this);
}

Rotulos::~Rotulos()
{
    rotulos().removeOne(this);
}

QString Rotulos::De(const QString &campo)
{
    const QVector<const Rotulos *> &r = rotulos();
    for (auto i = r.crbegin(); i != r.crend(); ++i)
        if (const QString rotulo = (*i)->m_rotulo(campo); !rotulo.isEmpty())
            return rotulo;
    return {};
}

} // namespace registro
