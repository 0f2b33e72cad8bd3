#pragma once
#include <QWidget>

#include <optional>

class ButtonBar;

// Side bar: the entity's general data (enter, print) and the launcher of the five programmes.
class FrmDept : public QWidget {
    Q_OBJECT
public:
    explicit FrmDept(QWidget *parent = nullptr);

    void Carga_Textos();
    static bool Existe_Entidad();
    // The current entity's stored completeness flag; no answer when it cannot be read (told once).
    static std::optional<bool> Datos_Entidad_Correctos();
    static std::optional<bool> Datos_Correctos();
    // Prints the general data of the current entity; false when the print failed (the user was told).
    static bool Imprimir_Datos_Generales(bool provisional);

    void Pulsar_Barra(int grupo, int elemento);   // general data (groups and items from 1)
    void Pulsar_Barra2(int grupo, int elemento);  // launcher
    // The general-data screen gives both bars back when it closes.
    void Activar_Barras();
    ButtonBar *barra() const { return m_barra; }
    ButtonBar *barra2() const { return m_barra2; }

signals:
    // "Introducir Datos Generales" for a chosen entity: the general-data screen opens.
    void Abrir_Datos_Generales();

private:
    // Re-reads the user's language (rebuilding the captions) and checks for a running programme.
    bool Puede_Actuar();

    ButtonBar *m_barra;
    ButtonBar *m_barra2;
};
