#pragma once
#include "apps/centres/PaginaWQ.h"

#include <QHash>
#include <QList>

class QGridLayout;
class QLineEdit;
class QScrollArea;

namespace wq04 {

// Page 3: the data of the subsidised fact chosen on page 2, in its own section: 5.1 rent inside
// the business centres, 5.2 relocation out of them, 5.3 rent and works outside them. Every box
// bears the name of the record field it holds.
class FrmPN3 : public PaginaWQ {
    Q_OBJECT
public:
    explicit FrmPN3(PaginasWQ &paginas);
    ~FrmPN3() override;
    // Fills the section, puts the focus on its first box and looks up its municipality.
    void Activar() override;

    // Looks the code up and shows its municipality in the name box of section "G2" or "G3"; an
    // unknown code empties the name, is told and takes the focus back to the code box.
    bool pm_Buscar_Municipio(const QString &psCodigo, const QString &psSeccion);

    // The text beside the box of a record field of this page; "" for a field it does not show.
    static QString Rotulo(const QString &campo);

protected:
    void pm_Cargar_Datos() override;
    void pm_Recoger_Datos() override;

private:
    enum class Clase { Texto, Cuenta, Importe, Fecha, Anio, Codigo };
    // A row of a section: a sub-heading (no field) or a box with the text before it.
    struct Fila {
        int texto;
        const char *campo;
        Clase clase;
        int longitud;
        int info; // text of the information row while the box has the focus; 0 for none
    };
    static const QList<Fila> &Filas(int seccion);

    void Construir_Seccion(int seccion);
    QLineEdit *Caja(const QString &campo) const;

    // Entry rules of the boxes (FrmPN3Reglas.cpp).
    void Instalar_Reglas(QLineEdit *caja, const Fila &fila, int seccion);
    bool Comprobar_Fecha(QLineEdit *caja);
    bool Comprobar_Anio(QLineEdit *caja);
    void Foco_Cambiado(QWidget *antes, QWidget *ahora);
    void Calcular_Total();

    // Municipality of the work centre (FrmPN3Municipio.cpp); `m` is 0 for 5.2, 1 for 5.3.
    void Construir_Municipio(int m, QWidget *marco, QGridLayout *rejilla, int fila);
    bool Comprobar_Codigo(int m);
    void Buscar_Municipio(int m);

    int m_seccion = -1; // the visible section, 0 to 2; -1 with no fact chosen
    QScrollArea *m_marco[3] = {};
    QLineEdit *m_info[3] = {};
    QWidget *m_filaInfo[3] = {};
    QHash<QWidget *, int> m_textoInfo;
    QHash<QString, QLineEdit *> m_cajas;
    QLineEdit *m_total = nullptr;
    QLineEdit *m_codigo[2] = {};
    QLineEdit *m_nombre[2] = {};
};

} // namespace wq04
