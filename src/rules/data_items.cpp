#include "rules/data_items.h"

namespace suntally {

// placeholders
bool DataItemReader::readNumber(float& value) { value = 0; skipBlanks(); takeSeparator(); return false; }
bool DataItemReader::readText(std::string& value) { value.clear(); return false; }
bool DataItemReader::atEnd() const { return true; }
void DataItemReader::skipBlanks() {}
void DataItemReader::takeSeparator() {}

DataItemWriter& DataItemWriter::text(const std::string& value) { separate(); out_ += '"' + value + '"'; return *this; }
DataItemWriter& DataItemWriter::number(float) { separate(); return *this; }
DataItemWriter& DataItemWriter::endLine() { out_ += "\r\n"; lineStarted_ = false; return *this; }
void DataItemWriter::separate() { if (lineStarted_) out_ += ','; lineStarted_ = true; }

}  // namespace suntally
