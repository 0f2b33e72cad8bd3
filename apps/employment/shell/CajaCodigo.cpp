#include "apps/employment/shell/CajaCodigo.h"
#include "apps/employment/shell/Avisos.h"
#include "apps/employment/shell/Busquedas.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/FrmBuCodigo.h"
#include "apps/employment/shell/ModVaCo.h"
#include "libs/entity/clsAdo.h"
#include "platform/ui/ComprobacionSalida.h"

#include <QLineEdit>
#include <QPointer>

namespace zj04 {

namespace {

struct Definicion {
    int longitud;
    bool exacta; // the code must have exactly `longitud` digits (notice 185)
    bool auxiliar; // in the auxiliary database, else the employment one
    const char *sql;
};

const Definicion &definicion(CajaCodigo::Tabla t)
{
    static const Definicion d[] = {
        {4, false, false, "SELECT DESC_CAS AS D1, DESC_EUS AS D2 FROM Tabla_Tipo_Contrato WHERE CODIGO = ?"},
        {1, false, false, "SELECT DESC_CAS AS D1, DESC_EUS AS D2 FROM Tabla_Colectivos_Contratos_IL WHERE CODIGO = ?"},
        // Several titles may share an occupation code: the code's name is its first title, the
        // one the drafts print too.
        {3, false, true, "SELECT CNO_T AS D1, CNO_T AS D2 FROM DBQXCNO WHERE ID_CNO = ? ORDER BY CNO_T LIMIT 1"},
        {2, true, false, "SELECT DESC_CAS AS D1, DESC_EUS AS D2 FROM Tabla_Categorias_Profesionales WHERE CODIGO = ?"},
        {2, true, false, "SELECT DESC_CAS AS D1, DESC_EUS AS D2 FROM T01_Titulaciones_Academicas WHERE CODIGO = ?"},
        {5, false, true, "SELECT MUTANMUN AS D1, MUTAPROV AS D2 FROM DBQXMUNI WHERE RNCECMUN = ?"},
    };
    return d[int(t)];
}

FrmBuCodigo::Tabla busqueda(CajaCodigo::Tabla t)
{
    switch (t) {
    case CajaCodigo::Tabla::TiposContrato: return FrmBuCodigo::Tabla::TiposContrato;
    case CajaCodigo::Tabla::Colectivos: return FrmBuCodigo::Tabla::Colectivos;
    case CajaCodigo::Tabla::Ocupaciones: return FrmBuCodigo::Tabla::Ocupaciones;
    case CajaCodigo::Tabla::Categorias: return FrmBuCodigo::Tabla::Categorias;
    default: return FrmBuCodigo::Tabla::Titulaciones;
    }
}

} // namespace

CajaCodigo::CajaCodigo(const ModVaCo &estado, Tabla tabla, QLineEdit *codigo, QLineEdit *descripcion,
                       QLineEdit *provincia, bool soloVorlena)
    : QObject(codigo), m_estado(estado), m_tabla(tabla), m_codigo(codigo), m_descripcion(descripcion),
      m_provincia(provincia), m_soloVorlena(soloVorlena)
{
}

CajaCodigo *CajaCodigo::Instalar(const ModVaCo &estado, Tabla tabla, QLineEdit *codigo, QLineEdit *descripcion,
                                 QLineEdit *provincia, bool soloVorlena, bool pegar)
{
    auto *c = new CajaCodigo(estado, tabla, codigo, descripcion, provincia, soloVorlena);
    if (pegar)
        Cajas::Codigo_Pegable(codigo, definicion(tabla).longitud);
    else
        Cajas::Numero(codigo, definicion(tabla).longitud, false);
    codigo->setAlignment(Qt::AlignCenter);
    Cajas::Bloqueada(descripcion);
    if (provincia)
        Cajas::Bloqueada(provincia);
    QPointer<CajaCodigo> p(c);
    // While the screen shows (the focus moved about), the stored code waits for its own check;
    // once checked, it is checked again only when it changes.
    ComprobacionSalida::Instalar(codigo, [p] { return !p || p->m_pendiente || p->m_mostrado || p->Comprobar(); });
    connect(codigo, &QLineEdit::textChanged, c, [c] { c->m_mostrado = false; });
    return c;
}

void CajaCodigo::Vaciar()
{
    m_descripcion->clear();
    if (m_provincia)
        m_provincia->clear();
}

int CajaCodigo::Rechazo(const QString &codigo, QVariantList *fila) const
{
    return Rechazo(m_estado, m_tabla, codigo, m_soloVorlena, fila);
}

int CajaCodigo::Rechazo(const ModVaCo &estado, Tabla tabla, const QString &codigo, bool soloVorlena,
                        QVariantList *fila)
{
    if (codigo.isEmpty())
        return 0;
    const Definicion &d = definicion(tabla);
    if (tabla == Tabla::Municipios) {
        if (soloVorlena && !codigo.startsWith(QStringLiteral("48")))
            return 331;
        if (codigo.size() != 5)
            return 184;
    } else if (d.exacta && codigo.size() != d.longitud) {
        return 185;
    }
    if (tabla == Tabla::Colectivos && codigo == u"9")
        return 0;
    switch (clsAdo(QStringLiteral("ZJ04")).Busca(d.auxiliar ? estado.Base_AX() : estado.Base_ZJ(),
                                                 QString::fromLatin1(d.sql), {codigo}, fila)) {
    case Cod_Retorno::Existe:
        return 0;
    case Cod_Retorno::NoExiste:
        return 132;
    case Cod_Retorno::Error:
        break;
    }
    // Told once by the read: the code is no wrong one.
    return -1;
}

void CajaCodigo::Nombrar(const QString &codigo, const QVariantList &fila)
{
    if (m_tabla == Tabla::Colectivos && codigo == u"9") {
        m_descripcion->setText(FrmBuCodigo::Otros(m_estado.Letra()));
    } else if (m_tabla == Tabla::Municipios) {
        m_descripcion->setText(fila.value(0).toString());
        if (m_provincia)
            m_provincia->setText(fila.value(1).toString());
    } else {
        m_descripcion->setText(fila.value(m_estado.Idioma() == 1 ? 0 : 1).toString());
    }
}

int CajaCodigo::Rechazo()
{
    const QString codigo = m_codigo->text();
    QVariantList fila;
    const int rechazo = Rechazo(codigo, &fila);
    if (rechazo || codigo.isEmpty())
        Vaciar();
    else
        Nombrar(codigo, fila);
    return rechazo;
}

bool CajaCodigo::Comprobar()
{
    const int rechazo = Rechazo();
    if (rechazo > 0)
        Avisos::Aviso(m_estado, m_codigo->window(), 131, rechazo);
    // A table that could not be read was told by the read; holding the focus would hold the user
    // on the screen for as long as the table stays unread.
    return rechazo <= 0;
}

CajaCodigo *CajaCodigo::De(QWidget *codigo)
{
    return codigo ? codigo->findChild<CajaCodigo *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void CajaCodigo::Comprobar_Al_Mostrar(const QList<CajaCodigo *> &cajas)
{
    // A screen shows more than once as it opens (its window maximised): one check for them all.
    if (cajas.isEmpty() || cajas.first()->m_pendiente)
        return;
    for (CajaCodigo *c : cajas)
        c->m_pendiente = true;
    QList<QPointer<CajaCodigo>> guardadas(cajas.cbegin(), cajas.cend());
    QMetaObject::invokeMethod(cajas.first(), [guardadas] {
        // A screen shown only for a moment (another took its place) checks when it shows again.
        const bool mostrada = guardadas.first() && guardadas.first()->m_codigo->isVisible();
        QLineEdit *rechazado = nullptr;
        for (const QPointer<CajaCodigo> &c : guardadas) {
            if (!c)
                continue;
            c->m_pendiente = false;
            if (mostrada && !c->Comprobar() && !rechazado)
                rechazado = c->m_codigo;
            c->m_mostrado = mostrada;
        }
        if (mostrada && rechazado)
            rechazado->setFocus(Qt::OtherFocusReason);
    }, Qt::QueuedConnection);
}

void CajaCodigo::Buscar(QWidget *siguiente)
{
    QWidget *propietario = m_codigo->window();
    if (m_tabla == Tabla::Municipios) {
        if (const auto m = Busquedas::Buscar_Municipio(m_estado, propietario, !m_soloVorlena)) {
            m_codigo->setText(m->codigo);
            m_descripcion->setText(m->nombre);
            if (m_provincia)
                m_provincia->setText(m->provincia);
            if (siguiente)
                siguiente->setFocus(Qt::OtherFocusReason);
            return;
        }
    } else if (const auto c = FrmBuCodigo::Elegir(m_estado, busqueda(m_tabla), propietario)) {
        m_codigo->setText(c->codigo);
        // Named as its lookup names it, whichever of the code's rows was picked (an occupation by
        // its code's first title), as the screen reopened and the drafts name it. Should the table
        // no longer answer, the row picked names it.
        QVariantList fila;
        if (Rechazo(c->codigo, &fila) == 0)
            Nombrar(c->codigo, fila);
        else
            m_descripcion->setText(c->descripcion);
        if (siguiente)
            siguiente->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_codigo->setFocus(Qt::OtherFocusReason);
}

} // namespace zj04
