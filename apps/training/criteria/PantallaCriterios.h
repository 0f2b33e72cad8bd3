#pragma once
#include "apps/training/screens/PantallaKW.h"
#include "apps/training/screens/Transaccion.h"
#include "apps/training/shell/ModVarCon.h"

namespace kw04 {

// The ways out of a criteria screen: on to the contact person with the criteria stored with their
// score, back to page 3/3 with them stored with score 0 (the action is then not validated), or
// to the action list with nothing stored. A store that fails keeps the screen.
class PantallaCriterios : public PantallaKW {
    Q_OBJECT
public:
    using PantallaKW::PantallaKW;

protected:
    // The action's criteria record as the screen opens: an empty row is stored on the first visit
    // (while the action is stored); a row the action does not have (the empty row could not be
    // stored) gives a fresh record in memory. A database that cannot be read gives no record: the
    // failure was told and the screen is not shown.
    template <class Cls, class R, class N>
    R Lee_Valoracion(N R::*numero)
    {
        Cls criterios;
        const QString base = m_estado.baseKW();
        const qint32 nro = m_estado.gtAccion.QXACNRO;
        const bool existe = criterios.Existe_Valoracion(base, m_estado.nif(), m_estado.discrimi(), nro, &m_registroLeido);
        if (!m_registroLeido)
            return R{};
        if (!existe)
            Escribir_Accion(this, m_estado, [&] {
                return criterios.Graba_Valoracion_Vacia(base, m_estado.nif(), m_estado.discrimi(), nro);
            });
        R valoracion = criterios.Recupera_Valoracion(base, m_estado.nif(), m_estado.discrimi(), nro, &m_registroLeido);
        if (m_registroLeido && valoracion.*numero == 0)
            valoracion = criterios.Inicializa_Valoracion(m_estado.nif(), m_estado.discrimi(), nro);
        return valoracion;
    }

    // Copies the screen into the criteria record and stores it with the score given (inside the
    // user action of Seguir or Volver, under the action).
    virtual bool Grabar(double puntos) = 0;

    void Seguir(double puntos);
    void Volver();
    void Cancelar();
};

} // namespace kw04
