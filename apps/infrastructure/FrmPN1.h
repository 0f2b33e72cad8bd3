#pragma once
#include "apps/infrastructure/PaginaJZ.h"

class QComboBox;
class QLineEdit;

namespace jz04 {

// Page 1: the project's short description, the responsible person with the notification address,
// the action to be subsidised, where it takes place, and its type and category.
class FrmPN1 : public PaginaJZ {
    Q_OBJECT
public:
    explicit FrmPN1(FlujoProyecto &flujo);

    void pm_Recoge_Datos() override;
    // 0 Salir sin Grabar, 1 Siguiente, 12 the responsible person from the general data.
    void Pulsar_Boton(int i) override;
    // The municipality search for the notification (0) or the action's (1) municipality.
    void Pulsar_BotonBusc(int i);

private:
    void pm_Carga_Textos();
    void pm_Carga_Tipos();
    void pm_Carga_Categorias(const QString &tipo);
    void pm_Carga_Datos();
    bool mbDatosObligatorios();
    // The DNI and its letter, checked together once both are typed.
    bool Comprueba_Letra();
    // A municipality code box left: its name shown, or the refusal told.
    bool Comprueba_Municipio(QLineEdit *codigo, QLineEdit *nombre);
    // Shows the name of the municipality of that code; false (the name emptied, and told when
    // `avisar`) when there is none.
    bool pm_Busca_Municipio(const QString &codigo, QLineEdit *nombre, bool avisar);
    void Recuperar_Responsable();
    void Aviso(int titulo, int texto);

    QLineEdit *Linea(const char *nombre) const;
    QLineEdit *m_dni;
    QLineEdit *m_letra;
    QLineEdit *m_munRes;
    QLineEdit *m_munActua;
    QLineEdit *m_nombreMunRes;
    QLineEdit *m_nombreMunActua;
    QComboBox *m_tipo;
    QComboBox *m_categoria;
};

} // namespace jz04
