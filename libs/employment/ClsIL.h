#pragma once
#include "libs/employment/Campos.h"
#include "libs/employment/T_cls80.h"
#include "libs/employment/T_clsContrato80.h"
#include "libs/employment/T_clsContratoFecha.h"
#include "libs/employment/T_clsContratoPosterior.h"
#include "libs/employment/T_clsES.h"
#include "libs/employment/T_clsEstadistica.h"
#include "libs/employment/T_clsGasto1.h"
#include "libs/employment/T_clsGasto234.h"
#include "libs/employment/T_clsIL.h"
#include "libs/employment/T_clsIngreso.h"
#include "libs/employment/T_clsSocioES.h"
#include "libs/employment/Totales.h"
#include "libs/entity/clsAdo.h"
#include "platform/db/KeyedRows.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace zj {
struct Grupo;

// The judgement of a record's validated flag (the rules of its line) on the record as its store
// completes it, its columns worked out from its rows: true or false, or nothing when it could not
// be made (a check that could not be read, told by its reader), and then the store writes nothing.
template <class R>
using Juicio = std::function<std::optional<bool>(const R &)>;

} // namespace zj

// ZJ04LIB: every record of the employment programme in the employment database. Each call works on
// the program's shared connection to the database path it is given (psBase, psBaseIL), in the
// transaction of En_Transaccion when it runs inside one. Records are returned by value; a record
// passed in is never changed, but for the number a new record is stored under (below).
//
// Results:
// - Obten_Numero_: true when the next number was found; it goes into the object's working record
//   of the family, from where the Inicializa_ operation takes it.
// - Inicializa_: the new record, or nothing when its number could not be found (never number 0).
//   A project's rows are numbered within the project number given: 0 for a project never stored
//   (no row has it, so its first row is 1), whose rows take the number it is stored under before
//   they are stored.
// - Recupera_: the stored record; an empty one (number 0) when there is no row or the database
//   failed, which Lectura_Fallida() then tells apart. An empty record cannot be stored: every save
//   refuses a record without a complete key.
// - Graba_: true when the row was stored. A new numbered record (NUEVO) is numbered and stored in
//   one transaction: it keeps its number unless another program stored that number since the
//   record was made, and then takes the next one, which the record passed in receives. Actualiza_
//   and Validar_: true when the row existed and
//   was written (no row is ever added). Borrar_: true when the delete ran (also with no row, for a
//   row or record read with no identity).
// - Calcular_: the sum (0 over no row), or nothing when the database failed.
//
// The columns of a project and of the company that their rows decide (the expense, income and
// participant totals of an insertion project and what follows from them, a contracting project's
// pay total, the company's own capital) are never stored as a caller gives them: every store that
// writes one works it out from the rows as stored, in its own transaction (Derivados.h). The
// record passed to a project's or the company's Graba_ receives them as stored.
// Every failure is reported through ErrorReporter under the title "ZJ04LIB".
//
// Dates travel as "dd/mm/yyyy"; an empty date (empty text or "//") is stored as Null and reads
// back as the empty text.
class ClsIL {
public:
    ClsIL();
    ~ClsIL();
    ClsIL(const ClsIL &) = delete;
    ClsIL &operator=(const ClsIL &) = delete;

    // Next numbers (highest in the scope plus 1, 1 for the first).
    bool Obten_Numero_Contrato_Fecha(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                     const QString &SUBTIPO, qint32 psIDPRO);
    bool Obten_Numero_SocioES(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                              const QString &SUBTIPO);
    bool Obten_Numero_Contrato80(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                 const QString &SUBTIPO);
    bool Obten_Numero_Contrato_Posterior(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                         const QString &SUBTIPO, qint32 psIDPRO);
    bool Obten_Numero_Gasto1(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                             const QString &SUBTIPO, qint32 psIDPRO);
    bool Obten_Numero_Ingreso(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                              const QString &SUBTIPO, qint32 psIDPRO);
    // One sequence per project over the four expense types.
    bool Obten_Numero_Gasto234(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                               const QString &SUBTIPO, qint32 psIDPRO);

    // New records with their next number; nothing is stored.
    std::optional<T_clsIL> Inicializa_Proyecto(const QString &psNif, const QString &psDISCRIMI,
                                               const QString &psBaseIL, const QString &Servicio,
                                               const QString &Tipo, const QString &SUBTIPO,
                                               const QString &Accion, const QString &Anio);
    std::optional<T_clsContratoFecha> Inicializa_ContratoFecha(const QString &psNif, const QString &psDISCRIMI,
                                                               const QString &psBaseIL, const QString &SUBTIPO,
                                                               qint32 PROYECTO);
    std::optional<T_clsSocioES> Inicializa_SocioES(const QString &psNif, const QString &psDISCRIMI,
                                                   const QString &psBaseIL, const QString &SUBTIPO);
    std::optional<T_clsContrato80> Inicializa_Contrato80(const QString &psNif, const QString &psDISCRIMI,
                                                         const QString &psBaseIL, const QString &SUBTIPO);
    std::optional<T_clsContratoPosterior> Inicializa_ContratoPosterior(const QString &psNif,
                                                                       const QString &psDISCRIMI,
                                                                       const QString &psBaseIL,
                                                                       const QString &SUBTIPO, qint32 PROYECTO);
    std::optional<T_clsGasto1> Inicializa_Gasto1(const QString &psNif, const QString &psDISCRIMI,
                                                 const QString &psBaseIL, const QString &SUBTIPO, qint32 PROYECTO);
    std::optional<T_clsIngreso> Inicializa_Ingreso(const QString &psNif, const QString &psDISCRIMI,
                                                   const QString &psBaseIL, const QString &SUBTIPO,
                                                   qint32 PROYECTO);
    std::optional<T_clsGasto234> Inicializa_Gasto234(const QString &psNif, const QString &psDISCRIMI,
                                                     const QString &psBaseIL, const QString &SUBTIPO,
                                                     qint32 PROYECTO, int TipoGasto);

    // The record with the columns its rows decide as they now are; with `juicio`, its validated
    // flag judged on the record so completed (without one, as the record holds it).
    bool Graba_Proyecto(const QString &psBase, zj::Modo_Grabar Modo, T_clsIL &PROYECTO,
                        const zj::Juicio<T_clsIL> &juicio = {});
    bool Graba_ProyectoES(const QString &psBase, zj::Modo_Grabar Modo, T_clsES &PROYECTO,
                          const zj::Juicio<T_clsES> &juicio = {});
    // Adds the row only when the key has none; stores the line's fixed names in both languages.
    bool Graba_Proyecto80(const QString &psBase, const T_cls80 &PROYECTO);

    // Into the existing row of the record's key: its columns as its rows now give them, and
    // QXZJ_VALIDADO as the record holds it.
    // QXZJ_GASTO<TipoGasto> (none for a type outside 1 to 4), QXZJ_IMPPRE, QXZJ_TOTAL, QXZJ_VALIDADO.
    bool Actualiza_Gasto_Proyecto(const QString &psBase, int TipoGasto, const T_clsIL &PROYECTO);
    // QXZJ_FCAPITALPR, QXZJ_VALIDADO.
    bool Actualiza_CapitalPropio_ProyectoES(const QString &psBase, const T_clsES &PROYECTO);
    // QXZJ_INGENT, QXZJ_TOTAL, QXZJ_VALIDADO.
    bool Actualiza_Ingreso_Proyecto(const QString &psBase, const T_clsIL &PROYECTO);
    // QXZJ_IMPPRE, QXZJ_TOTAL (no flag).
    bool Actualiza_Retribucion_Proyecto(const QString &psBase, const T_clsIL &PROYECTO);
    // Every column of the stored project its rows decide, after its rows changed, and with `juicio`
    // its validated flag judged on the stored project so completed; PROYECTO (its key) receives
    // the row as written.
    bool Actualiza_Totales_Proyecto(const QString &psBase, T_clsIL &PROYECTO,
                                    const zj::Juicio<T_clsIL> &juicio = {});

    // Sums over the project's rows (the company's partners for the own capital).
    // Total1: QXZJ_IMPORTE, Total2: QXZJ_IMPIMP of the lines of one type (1 to 4).
    std::optional<Totales> Calcular_Gasto_Proyecto(const QString &psBase, int TipoGasto, const T_clsIL &PROYECTO);
    std::optional<double> Calcular_CapitalPropio_ProyectoES(const QString &psBase, const T_clsES &PROYECTO);
    std::optional<double> Calcular_Ingreso_Proyecto(const QString &psBase, const T_clsIL &PROYECTO);
    // Contracts at date only.
    std::optional<double> Calcular_Retribucion_Proyecto(const QString &psBase, const T_clsIL &PROYECTO);
    // QXZJ_PART of the statistics rows of one sex ("M" or "H").
    std::optional<double> Calcular_Participantes_Proyecto(const QString &psBase, const T_clsIL &PROYECTO,
                                                          const QString &Sexo);
    // The record with the columns its stored rows decide as they now are (what a store of it
    // would write), for the screens that show them and the rules that judge them.
    std::optional<T_clsIL> Calcular_Totales_Proyecto(const QString &psBase, const T_clsIL &PROYECTO);
    std::optional<T_clsES> Calcular_Totales_ProyectoES(const QString &psBase, const T_clsES &PROYECTO);
    // The project's columns that follow from its others, as every store works them out: insertion,
    // QXZJ_IMPPRE the four expense totals summed, QXZJ_TOTAL = QXZJ_IMPPRE - (QXZJ_INGENT +
    // QXZJ_INGPRO), QXZJ_PORINS the persons to insert per hundred participants, whole (0 without
    // participants); contracting, QXZJ_TOTAL = QXZJ_IMPPRE. For a screen showing a value typed and
    // not stored yet.
    static void Completa_Totales(T_clsIL &PROYECTO);

    // QXZJ_VALIDADO alone.
    bool Validar_Proyecto(const QString &psBase, const T_clsIL &PROYECTO);
    bool Validar_ProyectoES(const QString &psBase, const T_clsES &PROYECTO);
    bool Validar_Proyecto80(const QString &psBase, const T_cls80 &PROYECTO);
    bool Validar_ContratoFecha(const QString &psBase, const T_clsContratoFecha &Contrato);
    bool Validar_ContratoPosterior(const QString &psBase, const T_clsContratoPosterior &Contrato);
    bool Validar_Contrato80(const QString &psBase, const T_clsContrato80 &Contrato);
    bool Validar_SocioES(const QString &psBase, const T_clsSocioES &SOCIO);

    // The row deletes (Borrar_ContratoFecha ... Borrar_Gasto234): the row of the number given, as
    // its list read it (its `Identidad`), of the record it belongs to (`Proyecto`, `Empresa`,
    // `Solicitud`: its row as read or stored, with its identity), in one transaction, only while
    // both are still those very rows: not once another program deleted either, whether or not it
    // stored another under its key since (then nothing is deleted: ParentMissing). A row or record
    // with no identity (never read from its row) goes by its key alone.
    bool Graba_ContratoFecha(const QString &psBase, zj::Modo_Grabar Modo, T_clsContratoFecha &Contrato);
    bool Borrar_ContratoFecha(const QString &psBase, const QString &NIF, const QString &DISCRIMI,
                              const QString &SUBTIPO, qint32 PROYECTO, qint32 Contrato, const db::Identity &Identidad,
                              const T_clsIL &Proyecto);
    bool Graba_SocioES(const QString &psBase, zj::Modo_Grabar Modo, T_clsSocioES &SOCIO);
    bool Graba_Contrato80(const QString &psBase, zj::Modo_Grabar Modo, T_clsContrato80 &Contrato);
    bool Graba_ContratoPosterior(const QString &psBase, zj::Modo_Grabar Modo, T_clsContratoPosterior &Contrato);
    bool Borrar_ContratoPosterior(const QString &psBase, const QString &NIF, const QString &DISCRIMI,
                                  const QString &SUBTIPO, qint32 PROYECTO, qint32 Contrato,
                                  const db::Identity &Identidad, const T_clsIL &Proyecto);
    bool Graba_Gasto1(const QString &psBase, zj::Modo_Grabar Modo, T_clsGasto1 &GASTO);
    bool Graba_Estadistica(const QString &psBase, zj::Modo_Grabar Modo, const T_clsEstadistica &ESTADISTICA);
    // The project's eight statistics rows, every count 0, in one transaction; nothing when the
    // project has any row already.
    bool Graba_Estadistica_Inicio(const QString &psBase, const T_clsIL &PROYECTO);
    bool Graba_Ingreso(const QString &psBase, zj::Modo_Grabar Modo, T_clsIngreso &Ingreso);
    bool Borrar_Gasto1(const QString &psBase, const QString &NIF, const QString &DISCRIMI, const QString &SUBTIPO,
                       qint32 PROYECTO, qint32 GASTO, const db::Identity &Identidad, const T_clsIL &Proyecto);
    bool Borrar_Ingreso(const QString &psBase, const QString &NIF, const QString &DISCRIMI, const QString &SUBTIPO,
                        qint32 PROYECTO, qint32 Ingreso, const db::Identity &Identidad, const T_clsIL &Proyecto);
    bool Borrar_Socio(const QString &psBase, const QString &NIF, const QString &DISCRIMI, const QString &SUBTIPO,
                      qint32 SOCIO, const db::Identity &Identidad, const T_clsES &Empresa);
    bool Borrar_Contrato80(const QString &psBase, const QString &NIF, const QString &DISCRIMI,
                           const QString &SUBTIPO, qint32 Contrato, const db::Identity &Identidad,
                           const T_cls80 &Solicitud);
    bool Graba_Gasto234(const QString &psBase, zj::Modo_Grabar Modo, T_clsGasto234 &GASTO);
    // The expense line of that number of the project, of any type.
    bool Borrar_Gasto234(const QString &psBase, const QString &NIF, const QString &DISCRIMI,
                         const QString &SUBTIPO, qint32 PROYECTO, qint32 GASTO, const db::Identity &Identidad,
                         const T_clsIL &Proyecto);

    // The last Recupera_ of this object could not read the database (the failure was told): its
    // empty record says nothing of whether the row is there.
    bool Lectura_Fallida() const { return m_lecturaFallida; }

    T_clsIL Recupera_Proyecto(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                              const QString &SUBTIPO, qint32 psNRO);
    // The stored company, or a new keyed record (NUEVO true) when the entity has none.
    T_clsES Recupera_ProyectoES(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                const QString &Servicio, const QString &Tipo, const QString &SUBTIPO,
                                const QString &Anio);
    // The stored application, or a new keyed record (NUEVO true) when the entity has none.
    T_cls80 Recupera_Proyecto80(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                const QString &Servicio, const QString &Tipo, const QString &SUBTIPO,
                                const QString &Anio);
    T_clsContratoFecha Recupera_ContratoFecha(const QString &psBase, const QString &psNif,
                                              const QString &psDISCRIMI, const QString &SUBTIPO, qint32 psPROY,
                                              qint32 psNRO);
    T_clsSocioES Recupera_SocioES(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                  const QString &SUBTIPO, qint32 psNRO);
    T_clsContrato80 Recupera_Contrato80(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                        const QString &SUBTIPO, qint32 psNRO);
    T_clsContratoPosterior Recupera_ContratoPosterior(const QString &psBase, const QString &psNif,
                                                      const QString &psDISCRIMI, const QString &SUBTIPO,
                                                      qint32 psPROY, qint32 psNRO);
    T_clsGasto1 Recupera_Gasto1(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                const QString &SUBTIPO, qint32 psPROY, qint32 psNRO);
    T_clsEstadistica Recupera_Estadistica(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                          const QString &SUBTIPO, qint32 psPROY, const QString &Sexo,
                                          const QString &EDAD);
    T_clsIngreso Recupera_Ingreso(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                  const QString &SUBTIPO, qint32 psPROY, qint32 psNRO);
    // The line of that number only when it is of the type given.
    T_clsGasto234 Recupera_Gasto234(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                    const QString &SUBTIPO, qint32 psPROY, int psTipoGasto, qint32 psNRO);

    // Deletes a project with every row keyed to it (contracts at date, later contracts, staff-cost
    // and expense lines, incomes, statistics) in one transaction, under the `Identidad` of the row
    // its list read: only while that row is stored, not once another program deleted it, whether
    // or not it stored another project under its number since (then nothing is deleted: ParentMissing).
    bool Borrar_Proyecto(const QString &psBase, const QString &NIF, const QString &DISCRIMI,
                         const QString &SUBTIPO, qint32 PROYECTO, const db::Identity &Identidad);

    // The row of a project, a social-economy company or a line-80 application as the row its
    // detail rows belong to, which a user action writing them must find stored.
    static db::Parent Padre_Proyecto(const T_clsIL &PROYECTO);
    static db::Parent Padre_ProyectoES(const T_clsES &PROYECTO);
    static db::Parent Padre_Proyecto80(const T_cls80 &PROYECTO);
    // The stored row of a detail record opened for a change, which its store must still find (a
    // record's delete takes its detail rows with it, so the row stands for its record too).
    static db::Parent Fila(const T_clsGasto234 &GASTO);
    static db::Parent Fila(const T_clsIngreso &Ingreso);
    static db::Parent Fila(const T_clsSocioES &SOCIO);
    static db::Parent Fila(const T_clsContratoFecha &Contrato);
    static db::Parent Fila(const T_clsContratoPosterior &Contrato);
    static db::Parent Fila(const T_clsContrato80 &Contrato);

    // Runs `trabajo` with every call on this object to psBase on one connection, in one
    // transaction: committed when `trabajo` answers true and none of its calls failed, rolled
    // back otherwise. For the rows one user action writes together, such as a detail row and
    // the totals of its project.
    bool En_Transaccion(const QString &psBase, const std::function<bool(ClsIL &)> &trabajo);

private:
    bool Obten_Numero_Proyecto(const QString &psBase, const QString &psNif, const QString &psDISCRIMI);

    clsAdo m_ado;
    std::unique_ptr<zj::Grupo> m_grupo;
    bool m_lecturaFallida = false;

    // Working records, one per record type: the numbering operations leave their number here.
    T_clsIL m_proyecto;
    T_clsContratoFecha m_contratoFecha;
    T_clsContratoPosterior m_contratoPosterior;
    T_clsGasto1 m_gasto1;
    T_clsGasto234 m_gasto234;
    T_clsIngreso m_ingreso;
    T_clsEstadistica m_estadistica;
    T_cls80 m_proyecto80;
    T_clsContrato80 m_contrato80;
    T_clsES m_proyectoES;
    T_clsSocioES m_socioES;
};
