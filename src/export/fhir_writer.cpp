/*
 * Writes scored records as one FHIR Bundle of type collection. begin opens the Bundle and adds the
 * Questionnaire and CodeSystem entries. Each write call appends one QuestionnaireResponse and one
 * Observation per entry of kScoreCodes, all under fresh urn:uuid fullUrls from newUuid. end closes
 * the entry array and the Bundle. Every Observation points back to its record's response through
 * derivedFrom. Entries are separated by appendEntry, which needs begin to have run before any
 * write.
 */
#include "export/fhir_writer.h"

#include "history/client_history.h"
#include "history/clinical_change.h"
#include "scoring/result_texts.h"

#include <nlohmann/json.hpp>

#include <array>

namespace obrix::exporting {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kObservationCategory =
    "http://terminology.hl7.org/CodeSystem/observation-category";
constexpr std::string_view kUcum = "http://unitsofmeasure.org";
constexpr std::string_view kMinValue = "http://hl7.org/fhir/StructureDefinition/minValue";
constexpr std::string_view kMaxValue = "http://hl7.org/fhir/StructureDefinition/maxValue";

// One code per score of the code system, in the order the Observations come.
struct ScoreCode {
    std::string_view code;
    std::string_view display;
};
// The order must match write's loop: indexes below kScaleCount read record.scales, the next index
// the OCD scale and the one after it the Hoarding Disorder subscale.
constexpr std::array<ScoreCode, scoring::kScaleCount + history::kSplitScaleCount> kScoreCodes{{
    {"washing", "OCI-R Washing subscale raw score"},
    {"checking", "OCI-R Checking subscale raw score"},
    {"ordering", "OCI-R Ordering subscale raw score"},
    {"obsessing", "OCI-R Obsessing subscale raw score"},
    {"hoarding", "OCI-R Hoarding subscale raw score"},
    {"neutralising", "OCI-R Neutralising subscale raw score"},
    {"total", "OCI-R Total raw score"},
    {"ocd-scale", "OCI-R OCD scale raw score (all items but 1, 7 and 13)"},
    {"hoarding-disorder", "OCI-R Hoarding Disorder subscale raw score (items 1, 7 and 13)"},
}};

// The codes of an Observation's components: the z-score and percentile against each sample.
struct ComponentCodes {
    ScoreCode zScore;
    ScoreCode percentile;
};
ComponentCodes componentCodes(scoring::ComparisonGroup group) {
    // Any group other than GeneralPopulation gets the OCD sample's codes.
    if (group == scoring::ComparisonGroup::GeneralPopulation)
        return {{"z-score-general", "Z score against the General Population Sample"},
                {"percentile-general", "Percentile in the General Population Sample"}};
    return {{"z-score-ocd", "Z score against the OCD Population Sample"},
            {"percentile-ocd", "Percentile in the OCD Population Sample"}};
}

Json coding(std::string_view system, std::string_view code, std::string_view display) {
    return Json{{"system", system}, {"code", code}, {"display", display}};
}

Json codeableConcept(const ScoreCode& score) {
    return Json{{"coding", Json::array({coding(kFhirCodeSystem, score.code, score.display)})},
                {"text", score.display}};
}

std::string itemText(std::size_t index) {
    return "Question " + std::to_string(index + 1);
}

Json questionnaire() {
    Json items = Json::array();
    // One item per answer, linkId "1" to the item count. Each is bounded to 0 through 4 by the
    // minValue and maxValue extensions.
    for (std::size_t index = 0; index < scoring::kItemCount; ++index)
        items.push_back({{"extension", Json::array({{{"url", kMinValue}, {"valueInteger", 0}},
                                                    {{"url", kMaxValue}, {"valueInteger", 4}}})},
                         {"linkId", std::to_string(index + 1)},
                         {"text", itemText(index)},
                         {"type", "integer"},
                         {"required", true}});
    return Json{{"resourceType", "Questionnaire"},
                {"id", "oci-r"},
                {"url", kFhirQuestionnaire},
                {"name", "OCIR"},
                {"title", "Obsessive-Compulsive Inventory - Revised (OCI-R)"},
                {"status", "active"},
                {"subjectType", Json::array({"Patient"})},
                {"item", std::move(items)}};
}

Json codeSystem() {
    Json concepts = Json::array();
    // The concepts are the score codes first, then the z-score and percentile codes of the general
    // sample, then those of the OCD sample. This is every code that write can emit.
    for (const ScoreCode& score : kScoreCodes)
        concepts.push_back({{"code", score.code}, {"display", score.display}});
    for (const auto group :
         {scoring::ComparisonGroup::GeneralPopulation, scoring::ComparisonGroup::Ocd}) {
        const ComponentCodes codes = componentCodes(group);
        for (const ScoreCode& code : {codes.zScore, codes.percentile})
            concepts.push_back({{"code", code.code}, {"display", code.display}});
    }
    return Json{{"resourceType", "CodeSystem"},  {"id", "oci-r"},
                {"url", kFhirCodeSystem},        {"name", "ObrixOCIRScores"},
                {"title", "Obrix OCI-R scores"}, {"status", "active"},
                {"caseSensitive", true},         {"content", "complete"},
                {"concept", std::move(concepts)}};
}

// The client, by identifier; nothing when the identifier is blank (FHIR has no empty strings).
Json subject(const ScoredRecord& record) {
    const std::string_view identifier = history::clientKey(record.identifier);
    // A null Json here makes the callers leave out the subject key entirely.
    if (identifier.empty())
        return nullptr;
    return Json{{"identifier", {{"value", identifier}}}, {"display", identifier}};
}

void appendEntry(std::string& out, bool& first, const std::string& fullUrl, Json resource) {
    // The first entry after the opening "[" gets no comma. The flag is shared by reference so that
    // the caller's next entry gets one.
    out += first ? "\n" : ",\n";
    first = false;
    const Json entry{{"fullUrl", fullUrl}, {"resource", std::move(resource)}};
    // Texts are UTF-8 already; a stray byte would rather show as U+FFFD than stop the output.
    out += entry.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

FhirWriter::FhirWriter()
    : random_(std::random_device{}()) {}

std::string FhirWriter::newUuid() {
    // Two draws of the 64-bit generator fill the 16 bytes, lowest byte of each draw first.
    std::array<unsigned char, 16> bytes{};
    for (std::size_t index = 0; index < bytes.size(); index += 8) {
        const std::uint64_t value = random_();
        for (std::size_t byte = 0; byte < 8; ++byte)
            bytes[index + byte] = static_cast<unsigned char>(value >> (8 * byte));
    }
    // Version 4 (random), variant 1.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    // For example, 0xAB at byte 6 becomes 0x4B and 0xFF at byte 8 becomes 0xBF: version nibble 4,
    // variant bits 10.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string text = "urn:uuid:";
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        // Hyphens before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 hex digit groups.
        if (index == 4 || index == 6 || index == 8 || index == 10)
            text += '-';
        text += kHex[bytes[index] >> 4];
        text += kHex[bytes[index] & 0x0F];
    }
    return text;
}

void FhirWriter::begin(std::string& out) {
    out += R"({"resourceType":"Bundle","type":"collection","entry":[)";
    bool first = true;
    // The canonical URIs serve as fullUrls here, which is how the QuestionnaireResponse's
    // questionnaire field and the codings resolve to these entries.
    appendEntry(out, first, std::string(kFhirQuestionnaire), questionnaire());
    appendEntry(out, first, std::string(kFhirCodeSystem), codeSystem());
}

void FhirWriter::write(std::string& out, const ScoredRecord& record) {
    // Starts false because begin has already written two entries, so every entry from here on
    // needs a leading comma.
    bool first = false;
    const std::string responseUrl = newUuid();
    const Json who = subject(record);

    Json answers = Json::array();
    for (std::size_t index = 0; index < scoring::kItemCount; ++index)
        answers.push_back({{"linkId", std::to_string(index + 1)},
                           {"text", itemText(index)},
                           {"answer", Json::array({{{"valueInteger", record.items[index]}}})}});
    // ordered_json keeps insertion order, so the assignments below decide the key order: subject,
    // then authored, then item.
    Json response{{"resourceType", "QuestionnaireResponse"},
                  {"questionnaire", kFhirQuestionnaire},
                  {"status", "completed"}};
    if (!who.is_null())
        response["subject"] = who;
    response["authored"] = record.date;
    response["item"] = std::move(answers);
    appendEntry(out, first, responseUrl, std::move(response));

    const history::SplitScores split = history::splitScores(record.items);
    const ComponentCodes codes = componentCodes(record.group);
    for (std::size_t index = 0; index < kScoreCodes.size(); ++index) {
        Json observation{
            {"resourceType", "Observation"},
            {"status", "final"},
            {"category",
             Json::array(
                 {{{"coding", Json::array({coding(kObservationCategory, "survey", "Survey")})}}})},
            {"code", codeableConcept(kScoreCodes[index])}};
        if (!who.is_null())
            observation["subject"] = who;
        observation["effectiveDateTime"] = record.date;
        // Index kScaleCount maps to the OCD scale; any index after it maps to the Hoarding
        // Disorder subscale.
        if (index < scoring::kScaleCount)
            observation["valueInteger"] = record.scales[index].raw;
        else
            observation["valueInteger"] =
                split[index == scoring::kScaleCount ? history::SplitScale::Ocd
                                                    : history::SplitScale::HoardingDisorder];
        // The response's urn:uuid ties each Observation to the answers it was scored from inside
        // this Bundle.
        observation["derivedFrom"] = Json::array({{{"reference", responseUrl}}});
        // The z-score and percentile where the window shows them: the seven scales.
        if (index < scoring::kScaleCount) {
            const scoring::ScaleResult& scale = record.scales[index];
            Json components = Json::array({{{"code", codeableConcept(codes.zScore)},
                                            {"valueQuantity", {{"value", scale.zScore}}}}});
            // A raw score of 0 has no percentile, as the window shows "N/A".
            if (scale.percentile)
                components.push_back({{"code", codeableConcept(codes.percentile)},
                                      {"valueQuantity",
                                       {{"value", *scale.percentile},
                                        {"unit", "%"},
                                        {"system", kUcum},
                                        {"code", "%"}}}});
            observation["component"] = std::move(components);
        }
        // Each Observation gets its own new urn:uuid, so no two entries share a fullUrl.
        appendEntry(out, first, newUuid(), std::move(observation));
    }
}

void FhirWriter::end(std::string& out) {
    // begin always writes two entries, so the array is never empty here and no first-entry check
    // is needed.
    out += "\n]}\n";
}

} // namespace obrix::exporting
