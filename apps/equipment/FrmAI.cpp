/*
 * Edits one cost item of a project. Two hidden boxes carry what the user does not type: m_adin the
 * kind's one-letter code and m_idai the item's number. Accepting checks the boxes, then in one
 * Grabar action inserts the key of a new item and writes its values, or only writes the values of
 * an existing one. The item's number goes to m_vgsCoste once the write has succeeded.
 */
#include "apps/equipment/FrmAI.h"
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

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace xk04 {

using ModUtil::Carga_Texto;

FrmAI::FrmAI(ModVarCon &var, const Coste *fila, const QStringList &tipos, QWidget *parent)
    : DialogoXK(var, QStringLiteral("FrmAI"), 15, fila ? 24 : 23, 4, parent), m_nueva(fila == nullptr)
{
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(0)"), Carga_Texto(20), QRect(8, 66, 196, 22));
    m_tipos = new QComboBox(this);
    m_tipos->setObjectName(QStringLiteral("cmboQXPRADIN"));
    m_tipos->setGeometry(210, 64, 422, 26);
    Campos::Resaltar(m_tipos);
    m_adin = Controles::Caja(this, QStringLiteral("QXPRADIN"), QRect(0, 0, 10, 10));
    m_adin->setVisible(false);
    m_idai = Controles::Caja(this, QStringLiteral("QXPRIDAI"), QRect(0, 0, 10, 10));
    m_idai->setVisible(false);
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(1)"), Carga_Texto(21), QRect(8, 98, 196, 22));
    m_desc = Multilinea::Crear(this, QStringLiteral("QXPRDESC"), 255);
    m_desc->setGeometry(210, 96, 422, 70);
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(2)"), Carga_Texto(22), QRect(8, 176, 196, 22));
    m_impo = Controles::Caja(this, QStringLiteral("QXPRIMPO"), QRect(210, 174, 130, 26));
    CajaModCad::Instalar(m_impo);

    pm_Carga_Combo(tipos);
    m_tipos->setCurrentIndex(-1);
    // The kind's code is the first character of its entry, "A - name" giving "A", and the hidden
    // box, not the combo, is what gets checked and stored.
    connect(m_tipos, &QComboBox::activated, this,
            [this](int i) { m_adin->setText(m_tipos->itemText(i).left(1)); });
    if (fila) {
        m_idai->setText(QString::number(fila->numero));
        m_adin->setText(fila->tipo);
        m_vgsCoste = m_idai->text();
        m_identidad = fila->identidad;
        for (int i = 0; i < m_tipos->count(); ++i) {
            // An item stored without a kind leaves the combo blank and m_adin empty, so it cannot
            // be accepted until the user chooses one.
            if (!fila->tipo.isEmpty() && m_tipos->itemText(i).left(1) == fila->tipo) {
                m_tipos->setCurrentIndex(i);
                break;
            }
        }
        Multilinea::Poner(m_desc, fila->descripcion);
        m_impo->setText(CajaCifra::Texto(fila->importe));
    } else {
        // This number is provisional: accepting takes a fresh one. If it cannot be read, Mostrar
        // will not open the dialog.
        m_idai->setText(Numero_Al_Abrir(&ClsXK::fgl_Obten_Numero_AI));
    }
}

QWidget *FrmAI::primerCampo() const
{
    return m_tipos;
}

void FrmAI::pm_Carga_Combo(const QStringList &tipos)
{
    m_tipos->clear();
    m_tipos->addItems(tipos);
}

bool FrmAI::fmb_Valida_Datos()
{
    QWidget *falta = nullptr;
    if (m_adin->text().isEmpty())
        falta = m_tipos;
    else if (Multilinea::Texto(m_desc).isEmpty())
        falta = m_desc;
    else if (m_impo->text().isEmpty())
        falta = m_impo;
    if (falta) {
        Avisos::Aviso(m_var, 6004, 5005, this);
        falta->setFocus();
        return false;
    }
    // Comes after the test for empty boxes, so an empty amount gets the missing-data notice and
    // not this one; Aceptar converts the text only once it has passed here.
    if (!Numeros::Es_Numerico(m_impo->text())) {
        Avisos::Aviso(m_var, 1, 5004, this);
        m_impo->setFocus();
        return false;
    }
    return true;
}

bool FrmAI::Aceptar()
{
    if (!fmb_Valida_Datos())
        return false;
    // A reference and not a copy: the project key is read from it inside the action, after
    // Asegura_Proyecto has run, so a change made there to gtProyecto is seen.
    const T_clsXK &p = m_var.gtProyecto;
    ClsXK xk;
    // The action below captures this by reference. If a new item opened with 3 and Prepara_Nueva
    // now gives 4, then 4 is inserted, written and put back into m_idai at the end.
    qint32 numero = m_idai->text().toInt();
    // The project's row before its first item, the item's key and then its values.
    const bool grabado = Grabar([&] {
        // A new item first gets a row holding just its key, because the call after this fills in a
        // row that must exist. Both calls belong to one action, so a failure in the second does
        // not leave a row without values.
        if (m_nueva
            && !(Prepara_Nueva(numero, &ClsXK::fgl_Obten_Numero_AI)
                 && xk.pg_Insertar_Coste(m_var.baseXK(), m_var.nif(), m_var.discrimi(), p.QXPRIDPRO, numero)))
            return false;
        return xk.pg_Modificar_Coste(m_var.baseXK(), m_var.nif(), m_var.discrimi(), p.QXPRSERV, p.QXPRTIPO,
                                     p.QXPRSUBTIPO, p.QXPRANIO, p.QXPRNUMEXP, p.QXPRIDPRO, numero, m_adin->text(),
                                     Multilinea::Texto(m_desc), Calculos::Leer(m_impo->text()), m_identidad);
    }, m_nueva ? std::nullopt
               : std::optional(Detalles::Fila(m_var, QStringLiteral("DBQXXKAI"), QStringLiteral("QXPRIDAI"), numero,
                                              m_identidad)));
    // On failure m_idai and m_vgsCoste stay as they were, and another try takes its number anew.
    if (!grabado)
        return false;
    m_idai->setText(QString::number(numero));
    m_vgsCoste = m_idai->text();
    return true;
}

} // namespace xk04
