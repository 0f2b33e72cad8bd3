#pragma once
#include <QDialog>
#include <optional>

class QPlainTextEdit;

namespace jz04 {

// Asks the short description of a new project.
class FrmNuPr : public QDialog {
    Q_OBJECT
public:
    FrmNuPr(const QString &letra, QWidget *parent);
    void Pulsar_Boton(int i);
    // The description typed (as typed, blanks kept), none after a cancel.
    const std::optional<QString> &descripcion() const { return m_descripcion; }

    // Shows the dialog modally and answers the description accepted.
    static std::optional<QString> Pedir(const QString &letra, QWidget *parent);

private:
    void pm_Carga_Textos();

    QString m_letra;
    QPlainTextEdit *m_texto;
    std::optional<QString> m_descripcion;
};

} // namespace jz04
