/*
 * Edits one company row of a project, keeping its number in the hidden box m_idep. A new row shows
 * the number read at opening but is stored under the one that Prepara_Nueva takes inside the
 * Grabar action; a changed row keeps its own. Accepting needs all four visible boxes filled, and
 * m_vgs takes the row's number only when the write has succeeded.
 */
#include "apps/equipment/FrmEP.h"
#include "apps/equipment/Avisos.h"
#include "apps/equipment/Controles.h"
#include "apps/equipment/Detalles.h"
#include "apps/equipment/ModVarCon.h"
#include "apps/shared/Multilinea.h"
#include "libs/common/Textos.h"
#include "libs/small/ClsXK.h"
#include "platform/ui/Campos.h"
#include "platform/ui/Ventanas.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace xk04 {

using ModUtil::Carga_Texto;

FrmEP::FrmEP(ModVarCon &var, const Empresa *fila, QWidget *parent)
    : DialogoXK(var, QStringLiteral("FrmEP"), 26, fila ? 38 : 37, 4, parent), m_nueva(fila == nullptr)
{
    m_idep = Controles::Caja(this, QStringLiteral("QXPRIDEP"), QRect(0, 0, 10, 10));
    m_idep->setVisible(false);
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(0)"), Carga_Texto(31), QRect(8, 66, 196, 22));
    // The 9 limits what the user types, as the 15 of the telephone box does; a longer stored text
    // is still shown whole.
    m_cif = Controles::Caja(this, QStringLiteral("QXPRECIF"), QRect(210, 64, 110, 26), 9);
    m_cif->setAlignment(Qt::AlignCenter);
    Campos::Resaltar(m_cif);
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(1)"), Carga_Texto(32), QRect(8, 96, 196, 22));
    m_nombre = Multilinea::Crear(this, QStringLiteral("QXPRENOM"), 255);
    m_nombre->setGeometry(210, 94, 422, 46);
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(2)"), Carga_Texto(33), QRect(8, 146, 196, 22));
    m_persona = Multilinea::Crear(this, QStringLiteral("QXPRPNOM"), 255);
    m_persona->setGeometry(210, 144, 422, 46);
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(3)"), Carga_Texto(34), QRect(8, 198, 196, 22));
    m_telefono = Controles::Caja(this, QStringLiteral("QXPRTCON"), QRect(210, 196, 150, 26), 15);
    m_telefono->setAlignment(Qt::AlignCenter);
    Campos::Resaltar(m_telefono);
    if (fila) {
        m_idep->setText(QString::number(fila->numero));
        m_vgs = m_idep->text();
        // The identity goes back with the write, so that a change reaches the very row the list
        // showed and not another one since stored under the same number.
        m_identidad = fila->identidad;
        m_cif->setText(fila->cif);
        Multilinea::Poner(m_nombre, fila->nombre);
        Multilinea::Poner(m_persona, fila->persona);
        m_telefono->setText(fila->telefono);
    } else {
        // On failure the text is "0" and the base class notes that nothing was read, so Mostrar
        // answers false and the box is never used.
        m_idep->setText(Numero_Al_Abrir(&ClsXK::fgl_Obten_Numero_EP));
    }
}

QWidget *FrmEP::primerCampo() const
{
    return m_cif;
}

bool FrmEP::Aceptar()
{
    // Pairs each box with its text because the two kinds of box are read differently. The order is
    // that of the screen, so the focus goes to the first empty box from the top. Only emptiness is
    // checked here, not the form of the tax code or the telephone.
    const struct { QWidget *caja; QString texto; } campos[] = {
        {m_cif, m_cif->text()},
        {m_nombre, Multilinea::Texto(m_nombre)},
        {m_persona, Multilinea::Texto(m_persona)},
        {m_telefono, m_telefono->text()},
    };
    for (const auto &c : campos) {
        if (c.texto.isEmpty()) {
            Avisos::Aviso(m_var, 6004, 5005, this);
            c.caja->setFocus();
            return false;
        }
    }
    qint32 numero = m_idep->text().toInt();
    // The project's row comes before its first row of this list.
    const bool grabado = Grabar([&] {
        // Replaces the number from the opening: if 2 was shown and another copy of the program has
        // stored 2 meanwhile, the row goes in as 3. When this fails, the company is not written.
        if (m_nueva && !Prepara_Nueva(numero, &ClsXK::fgl_Obten_Numero_EP))
            return false;
        // One call serves both cases, with m_nueva telling it which. For a new row m_identidad is
        // still as default-built, since only an existing row fills it.
        return ClsXK().pg_Graba_Empresa(m_var.baseXK(), m_var.gtProyecto, m_nueva, numero, m_cif->text(),
                                        Multilinea::Texto(m_nombre), Multilinea::Texto(m_persona), m_telefono->text(),
                                        m_identidad);
    }, m_nueva ? std::nullopt
               : std::optional(Detalles::Fila(m_var, QStringLiteral("DBQXXKEP"), QStringLiteral("QXPRIDEP"), numero,
                                              m_identidad)));
    if (!grabado)
        return false;
    // The number may differ from the one at opening, so the box is refreshed before m_vgs copies
    // it.
    m_idep->setText(QString::number(numero));
    m_vgs = m_idep->text();
    return true;
}

} // namespace xk04
