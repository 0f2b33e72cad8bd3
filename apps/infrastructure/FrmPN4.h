#pragma once
#include "apps/infrastructure/PaginaJZ.h"

class GridEX;
class QLineEdit;

namespace jz04 {

// Page 4: the applicant's tax-activity epigraph and the other aid requested or obtained for the
// same project, which the other-aid dialog stores at once. It also holds the validation of the
// whole application.
class FrmPN4 : public PaginaJZ {
    Q_OBJECT
public:
    explicit FrmPN4(FlujoProyecto &flujo);

    void pm_Recoge_Datos() override;
    // 0 Salir sin Grabar, 2 Anterior, 4 Siguiente, 15 Nuevo, 16 Modificar, 17 Borrar.
    void Pulsar_Boton(int i) override;
    GridEX *grid() const { return m_grid; }

    // Checks the whole application rule by rule, sets the working copy's validated flag and
    // answers whether it is to be stored now; false when the user went to correct a value.
    bool Valida_Proyecto();

protected:
    void Activar() override;

private:
    void pm_Carga_Datos();
    void Carga_Grid();
    void pm_Estado_Botones();
    void Seleccionar_Ayuda();
    void Editar(const QString &modo);
    void Borrar();
    // After a failed rule, asks whether to correct it now; yes shows its page and control.
    bool Corregir_Ahora(int pagina, const QString &control);
    int Mostrar(int titulo, int texto, int tipo, int botones);

    QLineEdit *m_epigrafe;
    GridEX *m_grid;
    qint32 glUltimaAyuda = 0; // number of the aid to make current again, 0 for none
};

} // namespace jz04
