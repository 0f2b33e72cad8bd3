#pragma once
#include "apps/umbrella/AltaEntidad.h"
#include "apps/umbrella/Asistente.h"

#include <QWidget>

class BarraQK2;
class GridEX;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// New entity, step 2: the tax number (checked), the entities of the register that carry it, the
// name, and by legal form the department and the classification; "Aceptar" stores the entity.
class FrmIDen2 : public QWidget {
    Q_OBJECT
public:
    explicit FrmIDen2(std::shared_ptr<ValoresAlta> valores, QWidget *parent = nullptr);

    void Pulsar_Boton(int indice);
    void Pulsar_Validar();
    void Pulsar_Busqueda();
    void Pulsar_Limpiar();
    // The values the store works on, as the screen holds them.
    AltaEntidad::Datos Datos() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Carga_Textos();
    void Prepara_Pantalla();
    void Carga_Clasificacion();
    void Carga_Listado();
    bool Valida_Identificacion(bool moverFoco);
    bool Datos_Completos();
    bool Salida(bool letra);
    void Al_Activar();
    void Modo_Lista(bool lista);
    void Cajas_Activas(bool activas);
    void Avisar(int titulo, int texto, int tipo = 0);
    bool Persona() const;
    bool Con_Departamento() const;
    bool Con_Clasificacion() const;

    BarraQK2 *m_titulo;
    BarraQK2 *m_tituloIdent;
    BarraQK2 *m_tituloLista;
    QGroupBox *m_identificacion;
    QGroupBox *m_entidades;
    QLabel *m_etiqueta[5];
    QLineEdit *m_dato[6];
    QComboBox *m_clasificacion;
    GridEX *m_grid;
    QPushButton *m_boton[6];
    QPushButton *m_validar;
    QPushButton *m_busqueda;
    QPushButton *m_limpiar;
    bool m_modoLista = false;
    bool m_activada = false;
    std::shared_ptr<ValoresAlta> m_valores;
};
