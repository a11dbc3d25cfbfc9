#pragma once
// What the calculation passes report, shown with the window kit: progress
// lines in the results window, message boxes and focus moves in the form.
#include "model/calculation.h"
#include "state/program.h"

namespace suntally {

class ProgramReport : public CalculationReport {
public:
    explicit ProgramReport(Program& program) : program_(program) {}
    void passStarted() override;
    void gaugeStarted(const std::string& label) override;
    void message(const std::string& text) override;
    void focusField(int field) override;

private:
    Program& program_;
};

}  // namespace suntally
