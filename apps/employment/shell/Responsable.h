#pragma once
#include <QGroupBox>
#include <QList>
#include <QString>

class QLineEdit;
struct T_clsIL;

namespace zj04 {
class CajaCodigo;
struct ModVaCo;

// The person responsible for a project of the IL line ("Datos del Responsable"): document number
// and letter, name, address, postcode and municipality of any province with its search button
// Boton(3), which leaves the focus on `siguiente`.
class Responsable : public QGroupBox {
    Q_OBJECT
public:
    Responsable(const ModVaCo &estado, QWidget *parent);
    void setSiguiente(QWidget *siguiente) { m_siguiente = siguiente; }

    // The project's fields into the boxes (a stored municipality is checked again, with its
    // notice, and keeps the focus when refused), and the boxes into the project, as typed.
    void Poner(const T_clsIL &p);
    void Recoger(T_clsIL &p) const;
    // The required boxes in the order they are checked.
    QList<QLineEdit *> Obligatorios() const;
    // The municipality box's check of a stored code, with no box (CajaCodigo::Rechazo).
    static int Rechazo_Municipio(const ModVaCo &estado, const QString &codigo);

private:
    QLineEdit *m_dni, *m_letra, *m_resp, *m_domres, *m_cpres, *m_munres;
    CajaCodigo *m_municipio;
    QWidget *m_siguiente = nullptr;
};

} // namespace zj04
