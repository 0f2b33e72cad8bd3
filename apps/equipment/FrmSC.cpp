/*
 * Edits one row of the other-subsidies list, either new or already stored, and writes it when
 * accepted. A null fila makes the row new; otherwise its values fill the boxes and its identity is
 * kept for the write. Aceptar validates the boxes, writes inside Grabar and then publishes the
 * row's number through m_vgs.
 */
#include "apps/equipment/FrmSC.h"
#include "apps/equipment/Avisos.h"
#include "apps/equipment/Calculos.h"
#include "apps/equipment/Controles.h"
#include "apps/equipment/Detalles.h"
#include "apps/equipment/ModVarCon.h"
#include "apps/shared/CajaModCad.h"
#include "apps/shared/Multilinea.h"
#include "libs/common/ModCad.h"
#include "libs/common/Numeros.h"
#include "libs/common/Textos.h"
#include "libs/small/ClsXK.h"
#include "platform/ui/Campos.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/CajaCifra.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace xk04 {

using ModUtil::Carga_Texto;

FrmSC::FrmSC(ModVarCon &var, const Subvencion *fila, QWidget *parent)
    : DialogoXK(var, QStringLiteral("FrmSC"), 25, fila ? 36 : 35, 4, parent), m_nueva(fila == nullptr)
{
    // This hidden box holds the row's number, which Aceptar reads back as the key to write.
    m_idsc = Controles::Caja(this, QStringLiteral("QXPRIDSC"), QRect(0, 0, 10, 10));
    m_idsc->setVisible(false);
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(0)"), Carga_Texto(27), QRect(8, 66, 196, 22));
    // Four digits at most: a full box takes only deletions, whatever is selected.
    m_ejer = Controles::Caja(this, QStringLiteral("QXPREJER"), QRect(210, 64, 70, 26), 4, Campos::Filtro::Digitos);
    m_ejer->setAlignment(Qt::AlignCenter);
    Campos::Resaltar(m_ejer);
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(1)"), Carga_Texto(28), QRect(8, 98, 196, 22));
    m_orga = Multilinea::Crear(this, QStringLiteral("QXPRORGA"), 255);
    m_orga->setGeometry(210, 96, 422, 60);
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(2)"), Carga_Texto(29), QRect(8, 166, 196, 22));
    m_imps = Controles::Caja(this, QStringLiteral("QXPRIMPS"), QRect(210, 164, 130, 26));
    CajaModCad::Instalar(m_imps);
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(3)"), Carga_Texto(30), QRect(8, 198, 196, 22));
    m_impc = Controles::Caja(this, QStringLiteral("QXPRIMPC"), QRect(210, 196, 130, 26));
    CajaModCad::Instalar(m_impc);
    if (fila) {
        m_idsc->setText(QString::number(fila->numero));
        // Set at once for a stored row, so its number is known even if the dialog is left without
        // accepting.
        m_vgs = m_idsc->text();
        m_identidad = fila->identidad;
        m_ejer->setText(fila->ejercicio);
        Multilinea::Poner(m_orga, fila->organismo);
        m_imps->setText(CajaCifra::Texto(fila->solicitado));
        m_impc->setText(CajaCifra::Texto(fila->concedido));
    } else {
        // A number is shown for the new row, but m_vgs stays empty until the row is written.
        m_idsc->setText(Numero_Al_Abrir(&ClsXK::fgl_Obten_Numero_SC));
    }
}

QWidget *FrmSC::primerCampo() const
{
    return m_ejer;
}

bool FrmSC::fmb_Valida_Datos()
{
    // Each field in turn: empty, then (the amounts) not a number.
    const struct { QWidget *caja; QString texto; bool importe; } campos[] = {
        {m_ejer, m_ejer->text(), false},
        {m_orga, Multilinea::Texto(m_orga), false},
        {m_imps, m_imps->text(), true},
        {m_impc, m_impc->text(), true},
    };
    // Stops at the first field that fails, warns and puts the focus there. The empty test comes
    // first: with both amounts blank, the user gets one notice, for the requested amount, and
    // never the one about numbers.
    for (const auto &c : campos) {
        if (c.texto.isEmpty()) {
            Avisos::Aviso(m_var, 6004, 5005, this);
            c.caja->setFocus();
            return false;
        }
        if (c.importe && !Numeros::Es_Numerico(c.texto)) {
            Avisos::Aviso(m_var, 1, 5004, this);
            c.caja->setFocus();
            return false;
        }
    }
    return true;
}

bool FrmSC::Aceptar()
{
    if (!fmb_Valida_Datos())
        return false;
    // Not const, because it is shared by reference with the write below and read again afterwards.
    qint32 numero = m_idsc->text().toInt();
    // The project's row comes before its first row of this list.
    const bool grabado = Grabar([&] {
        // A new row must be prepared first, and a failure there ends the write before the row is
        // touched. A changed row skips this step and is instead identified to Grabar by its number
        // and the identity the list read.
        if (m_nueva && !Prepara_Nueva(numero, &ClsXK::fgl_Obten_Numero_SC))
            return false;
        return ClsXK().pg_Graba_Subvencion(m_var.baseXK(), m_var.gtProyecto, m_nueva, numero, m_ejer->text(),
                                           Multilinea::Texto(m_orga), Calculos::Leer(m_imps->text()),
                                           Calculos::Leer(m_impc->text()), m_identidad);
    }, m_nueva ? std::nullopt
               : std::optional(Detalles::Fila(m_var, QStringLiteral("DBQXXKSC"), QStringLiteral("QXPRIDSC"), numero,
                                              m_identidad)));
    // After a failed write m_vgs is left as it was, so a new row still reports no number.
    if (!grabado)
        return false;
    // The box and m_vgs take the number as the write left it, which need not be the one shown on
    // opening.
    m_idsc->setText(QString::number(numero));
    m_vgs = m_idsc->text();
    return true;
}

} // namespace xk04
