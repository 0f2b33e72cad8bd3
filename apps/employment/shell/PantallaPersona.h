#pragma once
#include "apps/employment/shell/DatosPersonales.h"
#include "apps/employment/shell/PantallaLinea.h"

class QLineEdit;
class QRadioButton;
class UCFecha;

namespace zj04 {
class CajaCodigo;

// The person of a contract (the contracting line's contract at date, the stability line's
// contract): document number and letter, name, surnames, birth date, days unemployed (the
// contracting line only), sex, address, postcode, municipality of the province and kinship with
// the employer. The screen stores nothing: it shows a record and collects into it.
class PantallaPersona : public PantallaLinea {
    Q_OBJECT
public:
    PantallaPersona(ModVaCo &estado, const QString &nombre, const QString &paso, const QString &subtitulo,
                    bool conDesempleo);

    // The record into the boxes (a stored municipality is checked again, with its notices) and
    // the boxes into the record, as typed. For T_clsContratoFecha and T_clsContrato80.
    template <class R> void Poner(const R &r);
    template <class R> void Recoger(R &r) const;

protected:
    // The stability line's persons are women: "Mujer" is preset and the sex cannot be changed (a
    // stored "Hombre" is shown as it is).
    void Sexo_Mujer_Fijo();

    DatosPersonales m_persona;
    QLineEdit *m_tiemdes = nullptr, *m_domicilio, *m_cp, *m_codmun,
        *m_municipio, *m_parentesco;
    UCFecha *m_fecnac;
    QRadioButton *m_hombre, *m_mujer;
    CajaCodigo *m_caja_municipio;
    bool m_sexoFijo = false;
};

} // namespace zj04
