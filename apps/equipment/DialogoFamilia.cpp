/*
 * Edits one family row of a project, for either of the two family tables, with the differences
 * between them held in Forma. The chosen family's code lives in the hidden box m_idfa, which the
 * combo's handler fills and which the checks and the write read. Accepting runs fmb_Valida_Datos
 * first and then writes through Grabar, and m_codigo takes the new code only after that succeeds.
 */
#include "apps/equipment/DialogoFamilia.h"
#include "apps/equipment/Avisos.h"
#include "apps/equipment/Calculos.h"
#include "apps/equipment/Controles.h"
#include "apps/equipment/ModVarCon.h"
#include "apps/shared/CajaModCad.h"
#include "apps/shared/Multilinea.h"
#include "libs/common/ModCad.h"
#include "libs/common/Textos.h"
#include "libs/small/ClsXK.h"
#include "platform/ui/Campos.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/CajaCifra.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace xk04 {

using ModUtil::Carga_Texto;

namespace {

const QString kOtraFamilia = QStringLiteral("99");

} // namespace

// Fills the controls from `fila` by hand, without going through the combo's handler. If the row's
// code is not among `familias`, the combo stays blank but m_idfa still holds the code.
DialogoFamilia::DialogoFamilia(const Forma &forma, ModVarCon &var, const Detalles::Familia *fila,
                               const QStringList &familias, QWidget *parent)
    : DialogoXK(var, forma.nombre, 8, fila ? 11 : 10, forma.tipo, parent), m_forma(forma), m_nueva(fila == nullptr)
{
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(0)"), Carga_Texto(8), QRect(8, 66, 196, 22));
    m_familias = new QComboBox(this);
    m_familias->setObjectName(QStringLiteral("cmboQXPRIDFA"));
    m_familias->setGeometry(210, 64, 422, 26);
    Campos::Resaltar(m_familias);
    m_idfa = Controles::Caja(this, QStringLiteral("QXPRIDFA"), QRect(0, 0, 10, 10));
    m_idfa->setVisible(false);
    m_etiquetaOtra = Controles::Etiqueta(this, QStringLiteral("Etiqueta(1)"), Carga_Texto(12), QRect(8, 98, 196, 22));
    m_otra = Multilinea::Crear(this, QStringLiteral("QXPRDEOT"), 255);
    m_otra->setGeometry(210, 96, 422, 60);
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(2)"), Carga_Texto(forma.etiqueta), QRect(8, 166, 196, 22));
    m_numero = Controles::Caja(this, forma.caja, QRect(210, 164, 110, 26));
    CajaModCad::Instalar(m_numero, {forma.longitud, false});
    // Only this form creates the mark; elsewhere m_anexo2 stays null, so each use tests it first.
    // It is disabled because it follows from the family and is not the user's to set.
    if (forma.anexo2) {
        Controles::Etiqueta(this, QStringLiteral("Etiqueta(3)"), Carga_Texto(44), QRect(340, 166, 120, 22));
        m_anexo2 = new QCheckBox(this);
        m_anexo2->setObjectName(QStringLiteral("QXPRANX2"));
        m_anexo2->setGeometry(464, 166, 24, 24);
        m_anexo2->setEnabled(false);
    }

    // The families the row may take, then the row's own values.
    if (fila) {
        // m_propia keeps the code the row is stored under while the user picks another; the
        // duplicate check and the write both need that old code.
        m_propia = fila->codigo;
        m_identidad = fila->identidad;
    }
    m_familias->addItems(familias);
    // Adding entries to an empty combo selects the first one, so the selection is cleared to keep
    // a new row from seeming to have a family already.
    m_familias->setCurrentIndex(-1);
    // The signal `activated` comes only from the user's choice, not from setCurrentIndex, so the
    // selection made below does not replace the stored annex-2 mark with a computed one.
    connect(m_familias, &QComboBox::activated, this, &DialogoFamilia::cmboQXPRIDFA_Click);
    if (fila) {
        m_idfa->setText(fila->codigo);
        m_codigo = fila->codigo;
        for (int i = 0; i < m_familias->count(); ++i) {
            // Entries read "code - name" and the code is their first two characters: "07 - name"
            // gives "07".
            if (m_familias->itemText(i).left(2) == fila->codigo) {
                m_familias->setCurrentIndex(i);
                break;
            }
        }
        Mostrar_Otra(fila->codigo == kOtraFamilia);
        Multilinea::Poner(m_otra, fila->otra);
        m_numero->setText(CajaCifra::Texto(fila->numero));
        if (m_anexo2)
            m_anexo2->setChecked(fila->anexo2);
    } else {
        Mostrar_Otra(false);
    }
}

QWidget *DialogoFamilia::primerCampo() const
{
    return m_familias;
}

void DialogoFamilia::Mostrar_Otra(bool visible)
{
    m_etiquetaOtra->setVisible(visible);
    m_otra->setVisible(visible);
}

void DialogoFamilia::cmboQXPRIDFA_Click(int indice)
{
    const QString codigo = m_familias->itemText(indice).left(2);
    m_idfa->setText(codigo);
    const bool otra = codigo == kOtraFamilia;
    Mostrar_Otra(otra);
    // Text typed for family 99 is dropped when another family is chosen, so going back to 99
    // starts with an empty box.
    if (!otra)
        m_otra->clear();
    if (m_anexo2)
        m_anexo2->setChecked(Calculos::Es_Anexo2(codigo));
}

bool DialogoFamilia::fmb_Valida_Datos()
{
    // Looks at the boxes from top to bottom and stops at the first empty one, which gets the
    // focus. The other family's name counts only while its box is shown, that is for code 99.
    QWidget *falta = nullptr;
    if (m_idfa->text().isEmpty())
        falta = m_familias;
    else if (!m_otra->isHidden() && Multilinea::Texto(m_otra).isEmpty())
        falta = m_otra;
    else if (m_numero->text().isEmpty())
        falta = m_numero;
    if (falta) {
        Avisos::Aviso(m_var, 6004, 5005, this);
        falta->setFocus();
        return false;
    }
    // A family the project already has would be the same row twice; one that could not be read
    // was told once, and nothing is stored.
    switch (Detalles::Familia_Usada(m_var, m_forma.tabla, m_idfa->text(), m_propia)) {
    case Cod_Retorno::NoExiste:
        return true;
    case Cod_Retorno::Existe:
        Avisos::Aviso(m_var, 6005, 5016, this);
        m_familias->setFocus();
        return false;
    case Cod_Retorno::Error:
        return false;
    }
    return false;
}

bool DialogoFamilia::Aceptar()
{
    if (!fmb_Valida_Datos())
        return false;
    Detalles::Familia f;
    f.codigo = m_idfa->text();
    // The number is read as a floating-point value and rounded to a whole one, as the row stores a
    // qint64.
    f.numero = qRound64(Calculos::Leer(m_numero->text()));
    f.otra = f.codigo == kOtraFamilia ? Multilinea::Texto(m_otra) : QString();
    f.anexo2 = m_anexo2 && m_anexo2->isChecked();
    const QString tipo = m_forma.tabla == Detalles::kFamiliasGestion ? QStringLiteral("G") : QStringLiteral("E");
    // The project's row comes before its first detail row.
    if (!Grabar([&] {
            // The order of the conditions matters: a new row is not attempted when
            // Asegura_Proyecto fails. A change from family 05 to 07 passes 05 as the old code and
            // 07 as the new one, and the row Grabar must still find is the one under 05.
            return (!m_nueva || m_var.Asegura_Proyecto())
                && ClsXK().pg_Graba_Familia(m_var.baseXK(), m_var.gtProyecto, tipo, m_nueva ? QString() : m_propia,
                                            f.codigo, f.numero, f.otra, f.anexo2, m_identidad);
        }, m_nueva ? std::nullopt
                   : std::optional(Detalles::Fila(m_var, m_forma.tabla, QStringLiteral("QXPRIDFA"), m_propia,
                                                  m_identidad))))
        return false;
    // Set only here, so after a failed write codigo() still gives the family the dialog opened
    // with, or nothing for a new row.
    m_codigo = f.codigo;
    return true;
}

} // namespace xk04
