/*
 * Answers text lookups by number from a fixed list of English and German pairs. The first lookup
 * turns the list into a hash that holds both languages under separate number ranges, and later
 * lookups read that same hash, which is not changed after it is built. A caller picks the language
 * through the number it asks for: 1010 gives "Error" and 2010 gives "Fehler".
 */
#include "StringTable.h"

#include <QHash>

namespace kestrom {

namespace {
// Both pointers refer to string literals, which live as long as the program, so an entry owns
// nothing. An entry's number must stay below 1000, or its English text would land in the German
// range.
struct Entry {
    int16_t n;
    const char16_t *english;
    const char16_t *german;
};

// clang-format off
const Entry kEntries[] = {
    {1, u"Print error protocol", u"Ausdrucken des Fehlerprotokolls"},
    {2, u"Save error protocol", u"Speichern des Fehlerprotokolls"},
    {3, u"Continue running program", u"Das Programm fortsetzen"},
    {4, u"Detailed information about the error", u"Detaillierte Informationen über den aufgetretenen Fehler"},
    {5, u"If this error occurs again, please contact the technical support of your supplier and send them this "
        u"error protocol by fax, by e-mail or by post. You find their fax number, e-mail address and postal "
        u"address in the program's about window.",
        u"Sollte dieser Fehler erneut auftreten, wenden Sie sich bitte an den technischen Support Ihres "
        u"Lieferanten und senden Sie ihm dieses Fehlerprotokoll per Telefax, per E-Mail oder per Post. "
        u"Telefaxnummer, E-Mail-Adresse und Postanschrift finden Sie im Info-Fenster des Programms."},
    {6, u"E R R O R   P R O T O C O L", u"F E H L E R P R O T O K O L L"},
    {7, u"Date/Time:", u"Datum/Uhrzeit:"},
    {8, u"Overwrite existing file '%1' ?", u"Vorhandene Datei '%1' überschreiben ?"},
    {9, u"The error protocol has been written into file '%1'!", u"Das Fehlerprotokoll wurde in die Datei '%1' geschrieben !"},
    {10, u"Error", u"Fehler"},
    {12, u"Error description:", u"Fehlerbeschreibung:"},
    {13, u"Program information:", u"Programm-Informationen:"},
    {14, u"History:", u"Historie:"},
    {15, u"Module:|Procedure:|Line-No.:|Error-No:|Description:", u"Modul:|Prozedur:|Zeilen-Nr.:|Fehler-Nr:|Beschreibung:"},
    {19, u"There is a memory problem in the Windows system. Please close some other applications and try to start %1 again.",
         u"Es liegt ein akutes Speicherproblem unter Windows vor. Bitte schließen Sie einige Applikationen und versuchen Sie erneut %1 zu starten."},
    {20, u"An unexpected error occured!", u"Ein unerwarteter Fehler ist aufgetreten!"},
    {21, u"Continue", u"Weiter"},
    {22, u"Details >>", u"Details >>"},
    {23, u"Print", u"Drucken"},
    {24, u"Save", u"Speichern"},
    {25, u"User information:", u"Benutzerangaben:"},
    {26, u"General advice:", u"Allgemeine Hinweise:"},
    {50, u"Name:", u"Name:"},
    {51, u"Company:", u"Unternehmen:"},
    {52, u"Street:", u"Straße:"},
    {53, u"Zip-Code / Town:", u"Plz / Ort:"},
    {54, u"Telephone:", u"Telefon:"},
    {55, u"Fax:", u"Telefax:"},
    {56, u"Country:", u"Land:"},
    {57, u"Serial Number:", u"Seriennummer:"},
};
// clang-format on

QHash<int32_t, QString> buildTable()
{
    // Every entry goes in twice. Entry 57 becomes 1057 and 2057. A number used twice in the list
    // would silently keep the later text, because insert replaces the value of an existing key.
    QHash<int32_t, QString> table;
    for (const Entry &e : kEntries) {
        table.insert(1000 + e.n, QString::fromUtf16(e.english));
        table.insert(2000 + e.n, QString::fromUtf16(e.german));
    }
    return table;
}
} // namespace

bool stringTableEntry(int32_t id, QString &text)
{
    // Built on the first call and once per process, even if several threads arrive together.
    static const QHash<int32_t, QString> table = buildTable();
    auto it = table.constFind(id);
    // The numbering has gaps, such as 11 and 16 to 18. For those `text` keeps what the caller had
    // in it, so a default set beforehand survives.
    if (it == table.constEnd())
        return false;
    text = *it;
    return true;
}

} // namespace kestrom
