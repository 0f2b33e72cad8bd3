/*
 * Dialog that adds an aid to the open project or changes one already stored. The mode "NUEVA"
 * means adding, and any other value means changing the aid passed in `actual`. The constructor
 * builds the boxes and then fills them; button 0 checks them and has the project's state object
 * run the write, which calls back into Graba_Ayuda for the row itself. The dialog closes as
 * accepted only when that whole write succeeded, and otherwise stays open with the text typed.
 */
#include "apps/infrastructure/FrmOA.h"
#include "apps/shared/Multilinea.h"
#include "apps/infrastructure/Controles.h"
#include "apps/infrastructure/ModVarCon.h"
#include "libs/common/Textos.h"
#include "libs/entity/clsAdo.h"
#include "libs/small/ClsJZ.h"
#include "platform/ui/CajaCifra.h"
#include "platform/ui/Campos.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using ModUtil::Carga_Texto;

namespace jz04 {

namespace {

// A stored amount as the box shows it to be changed: no thousands dots, Null as 0.
QString Texto_Importe(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QStringLiteral("0");
    return Controles::Dos_Decimales(v.toDouble());
}

} // namespace

FrmOA::FrmOA(ModVarCon &estado, const QString &modo, const Ayuda &actual, QWidget *parent)
    : QDialog(parent), m_estado(estado), gsModoAyuda(modo), m_actual(actual)
{
    setObjectName(QStringLiteral("FrmOA"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(520, 300);
    // Creates the boxes that pm_Carga_Datos then fills, so the two calls cannot be swapped.
    pm_Carga_Textos();
    pm_Carga_Datos();
    Ventanas::Centrar_En_Pantalla(this);
}

std::optional<qint32> FrmOA::Editar(ModVarCon &estado, const QString &modo, const Ayuda &actual, QWidget *parent)
{
    FrmOA dialogo(estado, modo, actual, parent);
    dialogo.exec();
    return dialogo.grabada();
}

void FrmOA::pm_Carga_Textos()
{
    Controles::Titulo(this, Carga_Texto(501), Carga_Texto(gsModoAyuda == u"NUEVA" ? 604 : 605), 504);
    Controles::Mostrar_Proyecto(Controles::Etiqueta_Proyecto(this, 504), m_estado.gtProyecto);
    Controles::Etiqueta(this, Carga_Texto(504), QRect(12, 70, 150, 22));
    Controles::Etiqueta(this, Carga_Texto(601), QRect(12, 100, 150, 22));
    Controles::Etiqueta(this, Carga_Texto(602), QRect(12, 176, 150, 22));
    Controles::Etiqueta(this, Carga_Texto(603), QRect(12, 206, 150, 22));
    m_anio = Controles::Caja(this, QStringLiteral("QXOAANIO"), 4, QRect(166, 70, 60, 22), Qt::AlignHCenter, true,
                             Campos::Filtro::Digitos);
    m_programa = Controles::Caja_Larga(this, QStringLiteral("QXOAPROG"), 100, QRect(166, 100, 342, 66));
    // The amounts: nine characters typed, shown with their thousands dots once left, 0 when empty.
    auto importe = [this](const QString &nombre, int y) {
        auto *caja = new QLineEdit(this);
        caja->setObjectName(nombre);
        caja->setGeometry(166, y, 120, 22);
        CajaCifra::Instalar(caja, CajaCifra::Clase::Importe, 9);
        // QRect::right() is left + width - 1, so the sign starts at 166 + 120 - 1 + 4 = 289.
        Controles::Etiqueta(this, QStringLiteral("€"), QRect(caja->geometry().right() + 4, y, 16, 22));
        return caja;
    };
    m_solicitado = importe(QStringLiteral("QXOAIMP_SOL"), 176);
    m_concedido = importe(QStringLiteral("QXOAIMP_CON"), 206);
    for (int i = 0; i < 2; ++i) {
        // Button 0, which stores, stands on the right at x = 382 and button 1, which cancels, on
        // its left at 250; Pulsar_Boton goes by the index, not by the position.
        QPushButton *b = Controles::Boton(this, i, 9001 + i, QRect(i == 0 ? 382 : 250, 256, 126, 32));
        connect(b, &QPushButton::clicked, this, [this, i] { Pulsar_Boton(i); });
    }
}

void FrmOA::pm_Carga_Datos()
{
    const bool nueva = gsModoAyuda == u"NUEVA";
    m_anio->setText(nueva ? QString() : m_actual.anio);
    Multilinea::Poner(m_programa, nueva ? QString() : m_actual.programa);
    m_solicitado->setText(nueva ? QStringLiteral("0") : Texto_Importe(m_actual.solicitado));
    m_concedido->setText(nueva ? QStringLiteral("0") : Texto_Importe(m_actual.concedido));
}

// Looks at the boxes from top to bottom and stops at the first one missing, which gets the focus
// and the highlight. An amount counts as missing when it is zero, negative or unreadable, since
// Valor gives 0 for a wrong text. A new aid starts with both amounts at "0", so with year and
// programme filled in the requested amount is the next one flagged.
bool FrmOA::mbDatosObligatorios()
{
    QWidget *falta = nullptr;
    if (m_anio->text().isEmpty())
        falta = m_anio;
    else if (Multilinea::Texto(m_programa).isEmpty())
        falta = m_programa;
    else if (Controles::Valor(m_solicitado->text()) <= 0)
        falta = m_solicitado;
    else if (Controles::Valor(m_concedido->text()) <= 0)
        falta = m_concedido;
    if (!falta)
        return true;
    falta->setFocus();
    Campos::Colorear(falta, Campos::kColorFoco);
    return false;
}

void FrmOA::Pulsar_Boton(int i)
{
    if (i == 1) {
        reject();
        return;
    }
    RelojArena reloj;
    if (!mbDatosObligatorios()) {
        clsMensaje(this).Mostrar(Carga_Texto(6004), Carga_Texto(5127), clsMensaje::Exclamacion,
                                 clsMensaje::BotonAceptar, m_estado.letra());
        return;
    }
    // The aid numbered under the project as stored (stored first when it never was), together or
    // not at all; an aid opened for a change is stored only while it is still the row the list
    // read.
    const QString base = m_estado.baseJZ();
    const bool nueva = gsModoAyuda == u"NUEVA";
    // A changed aid keeps its number; for a new one the callback below replaces it, and m_grabada
    // takes it afterwards.
    qint32 numero = m_actual.numero;
    std::optional<db::Parent> fila;
    if (!nueva)
        fila = m_actual.fila;
    // The callback takes the project's key from the `proyecto` it is handed, the project as
    // stored, and not from the working copy in m_estado. Its false, be it for want of a number or
    // for a failed write, makes the whole action fail.
    if (!m_estado.Escribir_En_Proyecto(
            this,
            [&](ClsJZ &jz, const T_clsJZ &proyecto) {
                if (nueva) {
                    const std::optional<qint32> siguiente =
                        jz.Obten_Numero_OA(base, proyecto.QXPRNIF, proyecto.QXPRDISCRIMI, proyecto.QXPRIDPRO);
                    if (!siguiente)
                        return false; // the library told the error
                    // Written through the reference capture, so the new number is still there once
                    // the write is over.
                    numero = *siguiente;
                }
                return Graba_Ayuda(proyecto, numero);
            },
            fila))
        return; // the dialog keeps what was typed
    // Reached only after the write succeeded, so a cancel or a failure leaves it unset.
    m_grabada = numero;
    accept();
}

bool FrmOA::Graba_Ayuda(const T_clsJZ &p, qint32 numero)
{
    // The order year, programme, requested, granted must match both statements below: the INSERT
    // puts these four after its five key values, the UPDATE puts them before the four of its
    // WHERE.
    const QVariantList valores{m_anio->text(), Multilinea::Texto(m_programa), Controles::Valor(m_solicitado->text()),
                               Controles::Valor(m_concedido->text())};
    clsAdo ado;
    db::Connection c;
    if (!ado.ConectaADO(c, m_estado.baseJZ()))
        return false;
    bool ok;
    if (gsModoAyuda == u"NUEVA") {
        // Nine columns and nine question marks: five values identify the aid and four come from
        // `valores`. A column added here needs its value at the same place in the list.
        ok = ado.Ejecuta(c,
                         QStringLiteral("INSERT INTO DBQX70OA (QXOANIF, QXOADISCRIMI, QXOASUBTIPO, QXOAIDPRO, QXOAIDOAY,"
                                        " QXOAANIO, QXOAPROG, QXOAIMP_SOL, QXOAIMP_CON) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         QVariantList{p.QXPRNIF, p.QXPRDISCRIMI, p.QXPRSUBTIPO, p.QXPRIDPRO, numero} + valores);
    } else {
        // The aid is still stored (the user action found it): it is changed, never added again.
        int filas = 0;
        // Success asks for exactly one changed row: an UPDATE that runs without error but finds no
        // aid gives filas = 0 and is reported as a failure. The subtype is absent from the WHERE,
        // as it is from the arguments of Obten_Numero_OA: an aid is found by nif, discrimi,
        // project number and its own number.
        ok = ado.Ejecuta(c,
                         QStringLiteral("UPDATE DBQX70OA SET QXOAANIO = ?, QXOAPROG = ?, QXOAIMP_SOL = ?, QXOAIMP_CON = ?"
                                        " WHERE QXOANIF = ? AND QXOADISCRIMI = ? AND QXOAIDPRO = ? AND QXOAIDOAY = ?"),
                         valores + QVariantList{p.QXPRNIF, p.QXPRDISCRIMI, p.QXPRIDPRO, numero}, &filas)
            && filas == 1;
    }
    // Runs after a failed statement too; `ok` carries the outcome past the disconnection.
    ado.DesConectaADO(c);
    return ok;
}

} // namespace jz04
