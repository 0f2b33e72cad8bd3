#pragma once
#include "platform/db/KeyedRows.h"

#include <QDialog>
#include <functional>
#include <optional>

class BarraQK2;
class ClsXK;
class QToolButton;

namespace xk04 {

struct ModVarCon;

// The frame of the program's row dialogs: a title strip with the dialog's mode, the project's
// kind, and "Aceptar" (Boton(0)), which checks and writes the row, and "Cancelar" (Boton(1)),
// which writes nothing (as Escape does). Centred and modal.
class DialogoXK : public QDialog {
    Q_OBJECT
public:
    // Shown modally, while what it read as it opened (a new row's number) was read; false, not
    // shown, where it could not be (told, or the user chose not to wait for the file).
    bool Mostrar();

protected:
    // titulo, subtitulo, tipo: text numbers of the strip's title and subtitle (0: none) and of the
    // project's kind.
    DialogoXK(ModVarCon &var, const QString &nombre, int titulo, int subtitulo, int tipo, QWidget *parent);

    // Checks and writes the row; the dialog closes when it answers true.
    virtual bool Aceptar() = 0;
    // The row's writes (the data library's, each with the project's totals its rows give) as one
    // user action; on a failure nothing of them is kept and the dialog stays as it is. `fila`: the
    // stored row a change writes, which must still be stored.
    bool Grabar(const std::function<bool()> &escrituras, const std::optional<db::Parent> &fila = std::nullopt);
    // Inside Grabar, for a new row: the project stored first when it never was, and the row's
    // number taken in the same user action (another copy of the program may have taken the one
    // of the opening meanwhile). False when either fails.
    using Numeracion = qint32 (ClsXK::*)(const QString &, const QString &, const QString &, qint32);
    bool Prepara_Nueva(qint32 &numero, Numeracion numerar);
    // The number a new row shows as the dialog opens: the next among the project's rows as they
    // are keyed, so 1 for the first row of a project never stored, whatever another copy of the
    // program stored under the number the project was given.
    qint32 Numero_Nueva(Numeracion numerar) const;
    // The same, as the text the dialog shows as it opens; not read, the dialog is not shown.
    QString Numero_Al_Abrir(Numeracion numerar);
    // The control that has the focus when the dialog opens.
    virtual QWidget *primerCampo() const { return nullptr; }
    void showEvent(QShowEvent *event) override;

    ModVarCon &m_var;
    BarraQK2 *m_barra;
    QToolButton *m_boton[2];

private:
    bool m_leido = true; // what it shows as it opens was read
};

} // namespace xk04
