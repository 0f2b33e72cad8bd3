#pragma once
#include "libs/common/ModDNI.h"
#include "libs/entity/T_clsDG.h"

#include <QString>
#include <QStringList>

// Registering a new entity from the values of the wizard's second step: its keys, its
// classification, the register's contact data and the store.
namespace AltaEntidad {

// What the second step holds when the user accepts it.
struct Datos {
    QString formaJuridica;  // legal-form letter; empty for a self-employed person
    QString numero;         // the number as typed (at most 8 characters)
    QString nombre;
    QString departamento;
    QString discriminador;  // register's discriminator of the row taken, "ZZ" after "Nuevo", or empty
    int clasificacion = -1; // index of the classification list; -1 none
    bool nueva = true;      // false when taken from the register
};

// A self-employed person's number in its 8 characters: the digits left-padded with zeros (after
// the prefix letter of a foreign or special number). The padding leaves the number's value, and so
// its check letter, as it is, and gives the key the nine characters by which every program finds
// the entity.
QString Numero_Persona(const QString &numero);
// NIF key: "0" and the person's number in its 8 characters for a self-employed person; " " and
// the number exactly as typed for a legal form, so that its control character is checked on what
// the user typed.
QString Clave_NIF(const Datos &d);
// The check of the identification typed (ModDNI::Valida_NIF on the NIF key, with the person's
// check letter `letra`): 0 accepts, any other code refuses after telling it through `aviso`. A
// company's number is its seven digits and its control character: one of another length is
// refused with the wrong-number message, since its key would not be the nine characters by which
// every program finds the entity.
int Valida_NIF(const Datos &d, bool &extranjero, const QString &letra, const ModDNI::Aviso &aviso);

// "Z" and the letter after `letra` in "ABCDEFGHIJKLMNÑOPQRSTUVWXYZ" (case ignored): "" gives "ZB",
// "N" gives "ZÑ", "Z" or a character outside the alphabet gives "ZA".
QString SIGUIENTE(const QString &letra);
// Next discriminator given those of one NIF key that begin with "Z": "ZZ" when there is none,
// otherwise the successor of the highest below "ZZ" in the Spanish alphabet.
QString Siguiente_Discriminador(const QStringList &existentes);
// The same, read from DBQXDAGE; empty when the database cannot be read.
QString Calcula_DISCRIMI(const QString &claveNif);
// Classification code DG_FJE from the legal form and the classification index.
QString Calcula_FJE(const QString &formaJuridica, int clasificacion);
// Discriminator under which the entity would be stored; empty when it cannot be computed.
QString Discriminador_A_Grabar(const Datos &d);

// Whether DBQXDAGE holds an entity under the key, the screen's discriminator (the register row's
// taken, "ZZ" after "Nuevo") and the legal form; Error (told once) when it cannot be read.
Cod_Retorno Entidad_Duplicada(const Datos &d);
// Copies the register's address and contacts of a key into the record (nothing when no row);
// false (told once) when the register cannot be read.
bool Recupera_REA(const QString &claveNif, const QString &discriminador, T_clsDG &entidad);
// Stores the new entity into ModVaCo::gtEntidad and DBQXDAGE; false (the user told) when it
// already exists or cannot be stored, the current entity then left as it was.
bool Guarda_Entidad(const Datos &d);

} // namespace AltaEntidad
