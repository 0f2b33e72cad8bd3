// The municipality of the work centre (sections 5.2 and 5.3): a five-digit code checked against
// the municipality table of the general database, the one the draft print reads, its name beside
// it, and the search (which lists the auxiliary database's table).
#include "apps/centres/FrmPN3.h"
#include "apps/centres/ModVarCon.h"
#include "apps/centres/ReglasCampos.h"
#include "apps/shared/FrmBuMun.h"
#include "libs/entity/clsAdo.h"
#include "platform/ui/Campos.h"
#include "platform/ui/clsMensaje.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace wq04 {

void FrmPN3::Construir_Municipio(int m, QWidget *marco, QGridLayout *rejilla, int fila)
{
    m_codigo[m] = Caja(m == 0 ? QStringLiteral("QXPR52MUN") : QStringLiteral("QXPR53MUN"));
    auto *buscar = new QPushButton(QStringLiteral("..."), marco);
    buscar->setObjectName(QStringLiteral("BotonBusc(%1)").arg(m));
    buscar->setFixedWidth(32);
    // A click does not leave the code box, so a wrong code can still be searched for; Tab goes on
    // from the code box to the next box.
    buscar->setFocusPolicy(Qt::NoFocus);
    connect(buscar, &QPushButton::clicked, this, [this, m] { Buscar_Municipio(m); });
    m_nombre[m] = new QLineEdit(marco);
    m_nombre[m]->setObjectName(m_codigo[m]->objectName() + QStringLiteral("DES"));
    Campos::Bloquear(m_nombre[m]);
    m_nombre[m]->setStyleSheet(QStringLiteral("color: blue;"));
    m_nombre[m]->setMinimumWidth(160);
    rejilla->addWidget(buscar, fila, 3);
    rejilla->addWidget(m_nombre[m], fila, 4);
}

bool FrmPN3::Comprobar_Codigo(int m)
{
    const QString codigo = m_codigo[m]->text();
    switch (ReglasCampos::Comprobar_Codigo(codigo)) {
    case ReglasCampos::Codigo::Vacio:
        m_nombre[m]->clear();
        return true;
    case ReglasCampos::Codigo::NoNumerico:
        g.Mostrar(6006, 5011, clsMensaje::Exclamacion, clsMensaje::BotonAceptar, this);
        return false;
    case ReglasCampos::Codigo::Longitud:
        m_nombre[m]->clear();
        g.Mostrar(6005, 5012, clsMensaje::Exclamacion, clsMensaje::BotonAceptar, this);
        return false;
    case ReglasCampos::Codigo::Buscar:
        break;
    }
    return pm_Buscar_Municipio(codigo, m == 0 ? QStringLiteral("G2") : QStringLiteral("G3"));
}

bool FrmPN3::pm_Buscar_Municipio(const QString &psCodigo, const QString &psSeccion)
{
    const int m = psSeccion == u"G2" ? 0 : 1;
    QVariantList fila;
    const Cod_Retorno r = clsAdo().Busca(g.baseGeneral(),
                                         QStringLiteral("SELECT MUTANMUN FROM Tabla_Municipios WHERE RNCECMUN = ?"),
                                         {psCodigo}, &fila);
    m_nombre[m]->setText(fila.value(0).toString());
    if (r == Cod_Retorno::Existe)
        return true;
    // A municipality that could not be read was told once, and is no unknown code.
    if (r == Cod_Retorno::NoExiste)
        g.Mostrar(6005, 5013, clsMensaje::Exclamacion, clsMensaje::BotonAceptar, this);
    m_codigo[m]->setFocus(Qt::OtherFocusReason);
    return false;
}

void FrmPN3::Buscar_Municipio(int m)
{
    FrmBuMun::Opciones opciones;
    opciones.base = g.baseAX();
    opciones.letra = g.letra();
    opciones.buscarAlAbrir = true;
    opciones.dobleClicElige = true;
    opciones.avisarSinFilas = false;
    if (const auto elegido = FrmBuMun::Elegir(opciones, this)) {
        m_codigo[m]->setText(elegido->codigo);
        m_nombre[m]->setText(elegido->nombre);
    }
    m_codigo[m]->setFocus(Qt::OtherFocusReason);
}

} // namespace wq04
