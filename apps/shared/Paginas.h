#pragma once
#include <QPointer>
#include <QVector>
#include <QWidget>
#include <functional>

class VentanaPrograma;

// The numbered pages of one application (1 .. n), shown one at a time as maximised screens of the
// main window. A page is built the first time it is shown and then stays loaded, hidden while the
// user is on another page, so it keeps what was typed; Cerrar() unloads them all together.
class Paginas {
public:
    using Construir = std::function<QWidget *(int pagina)>;

    Paginas(VentanaPrograma &ventana, int cuantas, Construir construir);
    ~Paginas();
    Paginas(const Paginas &) = delete;
    Paginas &operator=(const Paginas &) = delete;

    int cuantas() const { return int(m_paginas.size()); }
    // The page if it is loaded, else null.
    QWidget *Pagina(int k) const;
    template <class T> T *Pagina(int k) const { return qobject_cast<T *>(Pagina(k)); }
    // Shows page k (building it the first time) and hides the one shown before; answers it.
    QWidget *Mostrar(int k);
    // The page shown, 0 for none.
    int Visible() const;
    // Unloads every page, loaded or not.
    void Cerrar();

private:
    VentanaPrograma &m_ventana;
    Construir m_construir;
    QVector<QPointer<QWidget>> m_paginas;
};
