#pragma once
#include "apps/shared/FrmBuMun.h"
#include "libs/entity/T_clsDG.h"

#include <QHash>
#include <QWidget>

class GridEX;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// The entity's general data on six pages: address and representatives, notification, bank and
// activities, staff, de-minimis aid, documents. Terminar stores the record (marked complete or
// not), Cancelar leaves it as it was; the three editors write their rows at once.
class FrmDatos : public QWidget {
    Q_OBJECT
public:
    explicit FrmDatos(QWidget *parent = nullptr);

    // The umbrella program's variant of the municipality search: both boxes free, an empty list
    // until the first search.
    static FrmBuMun::Opciones Busqueda_Municipio();

    // --- Frame
    void Muestra_Ventana(int pagina);
    void Limpia_Pantalla();
    void Carga_Datos();
    // The boxes into the current entity, stored; false (the current entity unchanged) when the
    // store failed.
    bool Grabar_Datos();
    void Pulsar_Boton(int indice);
    int Ventana() const { return miVentana; }
    int Campo_Foco() const { return miCampoFoco; }

    // --- Captions and the document list by classification
    void Carga_Textos();

    // --- Checks run when a box is left; false keeps the focus in the box
    bool Dato_Salida(int indice);
    bool Busca_Municipio(const QString &psCodigo, const QString &psDestino);
    bool Busca_CNAE(const QString &psCodigo, const QString &psDestino);

    // --- Completeness check run by Terminar
    bool Datos_Completos();

    // --- Representatives, activities and de-minimis aid
    void Carga_Grid_Rele();
    void Carga_Grid_Mini();
    void Carga_Grid_CNAE();
    void Carga_Actividad_Principal();
    bool Valida_Representante();
    bool Valida_Actividad();
    bool Valida_Ayuda();
    bool Valida_Importe();
    bool Existe_Representante();
    bool Existe_Actividad();
    void Pulsar_BotRepr(int indice);
    void Pulsar_BotCNAE(int indice);
    void Pulsar_BotMini(int indice);

protected:
    bool event(QEvent *e) override;

private:
    enum class Editor { Representantes, Actividades, Ayudas };

    void Construir();
    void Construir_Pagina1();
    void Construir_Pagina2();
    void Construir_Pagina3();
    void Construir_Pagina4();
    void Construir_Pagina5();
    void Construir_Pagina6();
    QLabel *Etiqueta(int n, QWidget *padre, int x, int y, int ancho, int alto = 285);
    QLineEdit *Caja(int n, QWidget *padre, int x, int y, int ancho, int longitud);
    QLabel *Rotulo(const char *nombre, QWidget *padre, int x, int y, int ancho, int alto = 285);
    QPushButton *Boton_De(const QString &nombre, QWidget *padre, int x, int y, int ancho, int alto);

    QString Texto(int indice) const;
    void Poner(int indice, const QString &texto);
    QWidget *Dato(int indice) const { return m_dato.value(indice); }
    void Cerrar();
    void Avisar(int titulo, int texto, int tipo = 0);
    bool Falta(int titulo, int texto, int pagina, int foco);
    bool Lista_Documentos();
    void Calcula_Totales();
    bool Comprueba_Letra(int numero, int letra, bool saliendoDeLaLetra);
    // The letter a person's typed number must carry (empty when it cannot carry one).
    static QString Letra_De(const QString &dni);
    // First row of a query on the general database; empty when none or when it cannot be read.
    QVariantList Primera_Fila(const QString &sql, const QVariantList &parametros);
    bool Comprueba_Banco(int indice);
    bool Existe_En(const QString &sql, const QVariantList &parametros);
    void Abrir_Editor(Editor editor, bool abrir);
    void Fila_CNAE_Cambiada();
    bool Escribir_Fila(GridEX *grid, bool nueva, const QList<QPair<int, QVariant>> &celdas);
    void Borrar_Fila(GridEX *grid, int titulo, int texto);
    bool Marca_Principal(const QString &codigo, bool principal);

    int miVentana = 0;
    int miCampoFoco = 0;
    QString msModo;
    bool m_cargando = false;
    bool m_escribiendo = false;
    bool m_mostrada = false;

    QLabel *m_identifica = nullptr;
    QGroupBox *m_ventana[6] = {};
    QHash<int, QWidget *> m_dato;
    QHash<int, QLabel *> m_etiqueta;
    QComboBox *m_ano[4] = {};
    QPushButton *m_boton[9] = {};
    QPushButton *m_botRepr[5] = {};
    QPushButton *m_botCNAE[5] = {};
    QPushButton *m_botMini[5] = {};
    QLabel *m_municipio = nullptr, *m_provincia = nullptr;
    QLabel *m_municipioNotif = nullptr, *m_provinciaNotif = nullptr;
    QLabel *m_sumaFijos = nullptr, *m_sumaTemporales = nullptr, *m_suma = nullptr;
    QLabel *m_item[7] = {}; // Label1 .. Label7
    GridEX *m_gridRele = nullptr;
    GridEX *m_gridCNAE = nullptr;
    GridEX *m_gridMini = nullptr;
    QGroupBox *m_frameRele = nullptr;
    QGroupBox *m_frameCNAE = nullptr;
    QGroupBox *m_frameMini = nullptr;
    QGroupBox *m_subventana = nullptr;
    QCheckBox *m_principal = nullptr;
    QTabWidget *m_docum = nullptr;
};
