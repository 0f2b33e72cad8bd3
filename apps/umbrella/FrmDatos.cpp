#include "apps/umbrella/FrmDatos.h"
#include "apps/shared/FrmBuCNAE.h"
#include "apps/shared/FrmBuMun.h"
#include "apps/umbrella/FrmDept.h"
#include "apps/umbrella/FrmRELE.h"
#include "apps/umbrella/MDIQX04.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/ModDNI.h"
#include "libs/common/Numeros.h"
#include "libs/common/Textos.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>

using ModUtil::Carga_Texto;

namespace {

// Boxes of the record's text fields, in the order they are stored.
struct Campo {
    int dato;
    QString T_clsDG::*campo;
};
const Campo kTextos[] = {
    {1, &T_clsDG::DG_DOMSOCIAL},   {2, &T_clsDG::DG_MUNSOCIAL},  {3, &T_clsDG::DG_CPOSSOCIAL},
    {6, &T_clsDG::DG_WEB},         {7, &T_clsDG::DG_EMAIL},      {8, &T_clsDG::DG_TFNO},
    {9, &T_clsDG::DG_FAX},         {29, &T_clsDG::DG_RESPONSA},  {30, &T_clsDG::DG_DNIRESPON},
    {31, &T_clsDG::DG_DOMNOTIF},   {32, &T_clsDG::DG_MUNNOTIF},  {33, &T_clsDG::DG_CPOSNOTIF},
    {34, &T_clsDG::DG_EMAILNOTIF}, {35, &T_clsDG::DG_TFNONOTIF}, {26, &T_clsDG::DG_TFNONOTIF2},
    {36, &T_clsDG::DG_FAXNOTIF},   {23, &T_clsDG::DG_DGP1},      {24, &T_clsDG::DG_DGP2},
    {41, &T_clsDG::DG_DEP1},       {42, &T_clsDG::DG_DEP2},      {43, &T_clsDG::DG_DEP3},
    {10, &T_clsDG::DG_CEF},        {11, &T_clsDG::DG_CS},        {12, &T_clsDG::DG_DIGC},
    {13, &T_clsDG::DG_NCB},
};
struct Cuenta {
    int dato;
    qint32 T_clsDG::*campo;
};
const Cuenta kCuentas[] = {
    {16, &T_clsDG::DG_NUMHOMF},  {17, &T_clsDG::DG_NUMHOMT},  {18, &T_clsDG::DG_NUMMUJF},
    {19, &T_clsDG::DG_NUMMUJT},  {20, &T_clsDG::DG_DISCAPA33}, {21, &T_clsDG::DG_DISCAPA64},
    {22, &T_clsDG::DG_DISCAPA100},
};
QString T_clsDG::*const kAnos[4] = {&T_clsDG::DG_DGA1, &T_clsDG::DG_DGA2, &T_clsDG::DG_DEA1, &T_clsDG::DG_DEA2};

// A count as stored: the whole number a text spells (halves to the even one), 0 for no number.
qint32 Entero(const QString &texto)
{
    bool ok = false;
    const double v = Numeros::Leer_Numero(texto, &ok);
    return ok && std::abs(v) < 2e9 ? qint32(std::nearbyint(v)) : 0;
}

} // namespace

FrmDatos::FrmDatos(QWidget *parent) : QWidget(parent)
{
    using namespace ModVaCo;
    setObjectName(QStringLiteral("FrmDatos"));
    m_cargando = true;
    Construir();
    Carga_Grid_Rele();
    Carga_Grid_Mini();
    Carga_Grid_CNAE();
    Carga_Actividad_Principal();
    Poner(0, gtEntidad.DG_RAZSOCIAL);
    m_identifica->setText(gtEntidad.DG_FJURIDICA.isEmpty() ? gtEntidad.DG_NIF
                                                           : gtEntidad.DG_FJURIDICA + QStringLiteral(" - ") + gtEntidad.DG_NIF);
    miVentana = 0;
    Limpia_Pantalla();
    Carga_Datos();
    for (int i : {2, 14, 32})
        Dato_Salida(i);
    Carga_Textos();
    Muestra_Ventana(0);
    m_cargando = false;
}

bool FrmDatos::event(QEvent *e)
{
    const bool r = QWidget::event(e);
    // Page 1 is shown with its first box focused when the screen first appears; later
    // activations (a message closing, another window) leave the page and the focus alone.
    if (e->type() == QEvent::Show && !m_mostrada) {
        m_mostrada = true;
        Muestra_Ventana(miVentana);
    }
    return r;
}

QString FrmDatos::Texto(int indice) const
{
    QWidget *w = m_dato.value(indice);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *t = qobject_cast<QPlainTextEdit *>(w))
        return t->toPlainText();
    return {};
}

void FrmDatos::Poner(int indice, const QString &texto)
{
    QWidget *w = m_dato.value(indice);
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        if (e->text() != texto)
            e->setText(texto);
    } else if (auto *t = qobject_cast<QPlainTextEdit *>(w)) {
        if (t->toPlainText() != texto)
            t->setPlainText(texto);
    }
}

void FrmDatos::Avisar(int titulo, int texto, int tipo)
{
    ModVaCo::gcMensaje->Mostrar(Carga_Texto(titulo), Carga_Texto(texto), tipo, clsMensaje::BotonAceptar,
                                ModVaCo::gsLetraIdioma);
}

void FrmDatos::Muestra_Ventana(int pagina)
{
    if (pagina < 0 || pagina > 5)
        return;
    for (int i = 0; i < 6; ++i)
        m_ventana[i]->setVisible(i == pagina);
    m_boton[0]->setVisible(pagina != 0);
    m_boton[1]->setVisible(pagina != 5);
    QWidget *primero[6] = {Dato(1), Dato(29), Dato(10), Dato(16), m_gridMini, m_ano[0]};
    if (pagina == 5)
        m_docum->setCurrentIndex(0);
    primero[pagina]->setFocus();
}

void FrmDatos::Limpia_Pantalla()
{
    for (int i : {1, 2, 3, 6, 7, 8, 9, 29, 30, 38, 31, 32, 33, 34, 35, 26, 36, 16, 17, 18, 19, 20, 21, 22, 23,
                  24, 41, 42, 43, 10, 11, 12, 13})
        Poner(i, QString());
    m_suma->clear();
    m_sumaFijos->clear();
    m_sumaTemporales->clear();
    ModVaCo::gbDatosCompletos = false;
}

void FrmDatos::Carga_Datos()
{
    const T_clsDG &e = ModVaCo::gtEntidad;
    for (const Campo &c : kTextos)
        Poner(c.dato, e.*c.campo);
    if (!e.DG_DNIRESPON.isEmpty())
        Poner(38, ModDNI::Calcula_Letra(ModDNI::Es_Extranjero(e.DG_DNIRESPON), QString(),
                                        QStringLiteral("0") + e.DG_DNIRESPON));
    for (const Cuenta &c : kCuentas)
        Poner(c.dato, QString::number(e.*c.campo));
    m_sumaFijos->setText(QString::number(e.DG_NUMFIJOS));
    m_sumaTemporales->setText(QString::number(e.DG_NUMTEMP));
    m_suma->setText(QString::number(e.DG_PLANTILLA));
    for (int i = 0; i < 4; ++i) {
        const QString ano = (e.*kAnos[i]).trimmed();
        const int posicion = ano.isEmpty() ? -1 : ano.right(1).toInt() - 1;
        m_ano[i]->setCurrentIndex(!ano.isEmpty() && ano.right(1)[0].isDigit() && posicion >= 0 && posicion < 4
                                      ? posicion : -1);
    }
    ModVaCo::gbDatosCompletos = e.DG_DATOSCOR;
}

bool FrmDatos::Grabar_Datos()
{
    using namespace ModVaCo;
    T_clsDG e = gtEntidad;
    for (const Campo &c : kTextos)
        e.*c.campo = Texto(c.dato);
    for (const Cuenta &c : kCuentas)
        e.*c.campo = Entero(Texto(c.dato));
    e.DG_PLANTILLA = Entero(m_suma->text());
    e.DG_NUMFIJOS = Entero(m_sumaFijos->text());
    e.DG_NUMTEMP = Entero(m_sumaTemporales->text());
    for (int i = 0; i < 4; ++i)
        e.*kAnos[i] = m_ano[i]->currentIndex() < 0 ? QString() : m_ano[i]->currentText();
    e.DG_DATOSCOR = gbDatosCompletos;
    if (!gcDG->Grabar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, Base_General(), e, {}, e.DG_DEPARTAMENTO))
        return false;
    gtEntidad = e;
    return true;
}

void FrmDatos::Cerrar()
{
    MDIQX04 *mdi = MDIQX04::instancia();
    if (!mdi) {
        close();
        return;
    }
    mdi->Estado_Barra(true);
    if (auto *lateral = mdi->findChild<FrmDept *>())
        lateral->Activar_Barras();
    mdi->cerrarHija(this);
}

FrmBuMun::Opciones FrmDatos::Busqueda_Municipio()
{
    FrmBuMun::Opciones o;
    o.base = ModVaCo::Base_Auxiliar();
    o.letra = ModVaCo::gsLetraIdioma;
    return o;
}

void FrmDatos::Pulsar_Boton(int indice)
{
    using namespace ModVaCo;
    switch (indice) {
    case 0:
    case 1:
        miVentana += indice == 0 ? -1 : 1;
        Muestra_Ventana(miVentana);
        break;
    case 2: {
        RelojArena reloj;
        if (!Datos_Completos()) {
            const QString texto = Carga_Texto(5056) + u'\r' + Carga_Texto(5057) + u'\r' + Carga_Texto(5058);
            if (gcMensaje->Mostrar(Carga_Texto(6005), texto, clsMensaje::Pregunta, clsMensaje::SiNo, gsLetraIdioma)
                != clsMensaje::Si) {
                Muestra_Ventana(miVentana);
                if (miCampoFoco != 4 && miCampoFoco != 14 && Dato(miCampoFoco))
                    Dato(miCampoFoco)->setFocus();
                return;
            }
            gbDatosCompletos = false;
        } else {
            gbDatosCompletos = true;
        }
        // A store that fails has been reported by the library; the screen stays open with
        // everything typed, so nothing is lost.
        if (!Grabar_Datos())
            return;
        Cerrar();
        break;
    }
    case 8:
        if (gcMensaje->Mostrar(Carga_Texto(6003), Carga_Texto(5053), clsMensaje::Pregunta, clsMensaje::SiNo,
                               gsLetraIdioma)
            == clsMensaje::Si)
            Cerrar();
        break;
    case 3:
    case 5: {
        const bool principal = indice == 3;
        const std::optional<Municipio> m = FrmBuMun::Elegir(Busqueda_Municipio(), this);
        if (!m)
            return;
        Poner(principal ? 2 : 32, m->codigo);
        (principal ? m_municipio : m_municipioNotif)->setText(m->nombre);
        (principal ? m_provincia : m_provinciaNotif)->setText(m->provincia);
        Dato(principal ? 3 : 33)->setFocus();
        break;
    }
    case 4: {
        const std::optional<Actividad> a = FrmBuCNAE::Elegir({Base_General(), gsLetraIdioma}, this);
        if (!a)
            return;
        Poner(14, a->codigo);
        m_etiqueta[16]->setText(a->grupo + QStringLiteral(" - ") + a->texto);
        break;
    }
    case 6: {
        gbRepreElegido = false;
        FrmRELE dialogo(this);
        dialogo.exec();
        if (!gbRepreElegido)
            return;
        Poner(29, gsRepreNombre);
        Poner(30, gsRepreDni);
        Poner(38, gsRepreLetra);
        break;
    }
    case 7: {
        const int desde[6] = {1, 2, 3, 7, 8, 9};
        const int hacia[6] = {31, 32, 33, 34, 35, 36};
        for (int i = 0; i < 6; ++i)
            Poner(hacia[i], Texto(desde[i]));
        break;
    }
    default:
        break;
    }
}
