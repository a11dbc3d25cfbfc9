#pragma once
// The DESCRIBE SYSTEM form: ten picture fields in window 2.
#include <string>

#include "state/program.h"

namespace suntally {

// Help texts of field 1 in battery mode and with the tracker.
std::string batteryHelpText();
std::string mptHelpText(float mptEfficiency);
// fieldHelp[1] for the current mptInSystem (0 battery text, 1 MPT text;
// any other value leaves it).
void rewriteFieldOneHelp(Program& program);

void storeFieldHelp(Program& program);       // fieldHelp[1..10]
void storeFormStartTexts(Program& program);  // fieldText and fieldPicture 2..10
void defineFormTexts(Program& program);      // fixed texts, beginItems
void defineFormFields(Program& program);     // the ten fields and the ohm sign
// The number a field shows, in the units shown (metres for a distance in
// metres); readFormNumber puts it into the record in feet.
float fieldValue(const Program& program, int field);
void rebuildBatteryText(Program& program);
// The run's description with the numbers of fields 1 to 8 over it, as the
// calculation reads them: field 1 only without the tracker. The run's own
// description is left as it is.
SystemDescription withFormNumbers(const Program& program);
// The steps of withFormNumbers: the first field it reads (2 with the
// tracker, whose field 1 holds no number), and one field into its member.
int firstFormNumber(const SystemDescription& system);
void readFormNumber(const Program& program, SystemDescription& system, int field);
// A number written into a field is fitted to its digit positions (rounded
// to the decimals that fit); the loaders refuse a file whose value cannot
// be fitted even as a whole number.
// fieldText[1..8] from the SystemDescription numbers (after a user file load).
void writeFormNumbers(Program& program);
// fieldText[4] from a distance in feet, in the system's units (after the
// units changed).
void writeDistanceText(Program& program, float feet);
// fieldText[5] from the module price (after a module file load).
void writePriceText(Program& program);
// The label of a field as the form shows it ("in Parallel:").
std::string fieldLabel(int field);
// Whether value can be written into number field 1..8.
bool fieldCanHold(int field, float value);
// The same for a field shown in the units (the distance in metres).
bool fieldCanHold(const Units& units, int field, float value);
// The first of fields 1 to 8 that cannot hold its number of system, or 0.
int fieldThatCannotHold(const SystemDescription& system);
// The number of system that field 1..8 shows.
float fieldNumber(const SystemDescription& system, int field);

}  // namespace suntally
