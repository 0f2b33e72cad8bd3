#pragma once
#include "apps/employment/shell/PantallaLinea.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class UCFecha;

namespace zj04 {
class CajaCodigo;

// The data of a contract (the contracting line's contract at date, the stability line's
// contract): type, dates, working day, collective agreement, workplace, job, academic title and
// speciality, occupation, disability and risk of exclusion, contribution group, and the annual
// gross pay, kept as salary + extra pay + social-security costs whenever one of them is left with
// an amount. The stability line adds the conversion date and the annual hours, and lets the
// working day be chosen. The screen stores nothing: it shows a record and collects into it.
class PantallaContrato : public PantallaLinea {
    Q_OBJECT
public:
    PantallaContrato(ModVaCo &estado, const QString &nombre, const QString &paso, const QString &subtitulo,
                     bool conConversion);

    // The record into the boxes (stored codes are checked again, with their notices; the stored
    // total is shown as it is) and the boxes into the record, as typed. For T_clsContratoFecha
    // and T_clsContrato80.
    template <class R> void Poner(const R &r);
    template <class R> void Recoger(R &r) const;

private:
    // The pay total, when the three amounts are numbers.
    void Total();

    bool m_conConversion;
    QLineEdit *m_tipcon, *m_convenio, *m_domicilio, *m_cp, *m_codmun, *m_puesto, *m_titaca, *m_titesp, *m_ocupacion,
        *m_riesgo, *m_grucot, *m_salario, *m_pagextra, *m_costss, *m_retribucion;
    QLineEdit *m_horasCont = nullptr, *m_horasConv = nullptr;
    UCFecha *m_fecini, *m_fecfin, *m_fecConv = nullptr;
    QRadioButton *m_completa, *m_parcial;
    QCheckBox *m_conv, *m_minus, *m_riesg;
    CajaCodigo *m_cajaTipo, *m_cajaMunicipio, *m_cajaTitulacion, *m_cajaOcupacion, *m_cajaGrupo;
};

} // namespace zj04
