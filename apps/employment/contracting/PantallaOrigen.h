#pragma once
#include "apps/employment/shell/PantallaLinea.h"

class QComboBox;
class QLineEdit;

namespace zj04 {
class Contratacion;

// The last step of a contract of a contracting project (FrmPN23 for a contract at date, FrmPN32
// for a later one): the insertion project the contracted person comes from, its file number
// ("9/12/IL", a year and a number: picked from the entity's earlier files for 2002 and 2003, typed
// for any other year) and the entity that carried it out. Its buttons: 0 validates and stores the
// contract, 1 leaves, 2 goes back, 3 copies the applicant entity as the executing one. Each time
// it shows it shows the wizard's contract, and leaving it back or out collects the boxes into it.
class PantallaOrigen : public PantallaLinea {
    Q_OBJECT
public:
    // `anterior`: the wizard's step before this one; `posterior`: the wizard's contract is the
    // later contract gtContratoPosterior, else the contract at date gtContratoFecha.
    PantallaOrigen(ModVaCo &estado, Contratacion &contratacion, const QString &nombre, const QString &paso,
                   int subtitulo, const QString &anterior, bool posterior);

    // The record into the boxes, the lists read again first; the boxes into the record.
    // For T_clsContratoFecha and T_clsContratoPosterior.
    template <class R> void Poner(const R &r);
    template <class R> void Recoger(R &r) const;
    void Boton_Click(int indice) override;

protected:
    // Validates and stores the wizard's contract.
    virtual void Grabar() override = 0;
    // The boxes into the wizard's contract.
    void Recoger_Contrato();
    void showEvent(QShowEvent *event) override;

    Contratacion &m_contratacion;

private:
    void Salir() override;
    void Anterior();

    void Carga_Anios();
    void Carga_Expedientes(const QString &anio);
    void Carga_Formas_Juridicas();
    // The number list for the years 2002 and 2003, the number box for any other.
    void Mostrar_Numero(const QString &anio);
    void Anio_Cambiado();
    // The executing entity's letter: with a legal form the number takes no letter.
    bool Letra_NIF();
    bool Letra_Letra();
    bool Rechazar_Letra();

    QLineEdit *m_nompro, *m_rutaexp, *m_numexp, *m_nifpro, *m_letpro, *m_razpro, *m_dispro;
    QComboBox *m_anio, *m_numexpLista, *m_fjupro;
    const QString m_anterior;
    const bool m_posterior;
};

} // namespace zj04
