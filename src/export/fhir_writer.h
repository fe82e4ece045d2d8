#pragma once

// Scored records as HL7 FHIR R4 resources, for health-record systems: one Bundle of type
// "collection" holding the Questionnaire that Obrix answers, Obrix's code system, and per
// record a QuestionnaireResponse with the 18 answers and one Observation per score (the seven
// raw scores with their z-score and percentile, the OCD scale and the Hoarding Disorder
// subscale). No LOINC code exists for the questionnaire, so the scores are coded in Obrix's own
// code system, kFhirCodeSystem.

#include "export/record_writer.h"

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace obrix::exporting {

// Canonical URIs: names, not addresses. The reserved domain .invalid belongs to nobody, so the
// names cannot clash with anyone else's.
inline constexpr std::string_view kFhirCodeSystem = "https://obrix.invalid/fhir/CodeSystem/oci-r";
inline constexpr std::string_view kFhirQuestionnaire =
    "https://obrix.invalid/fhir/Questionnaire/oci-r";

// The Bundle as JSON, written entry by entry so that only one record is held at a time. The
// entries are linked by urn:uuid names that are new in every Bundle.
class FhirWriter final : public RecordWriter {
public:
    FhirWriter();
    void begin(std::string& out) override;
    void write(std::string& out, const ScoredRecord& record) override;
    void end(std::string& out) override;

private:
    std::string newUuid();

    std::mt19937_64 random_;
};

} // namespace obrix::exporting
