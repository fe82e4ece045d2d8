// Validates a Bundle written by obrix-score --format fhir with the npm package fhir (R4, offline):
// the Bundle and every resource in it must validate, the resources must hang together (18
// answers, nine Observations per response, each derived from it, codes defined in the Bundle's
// code system), and resources broken on purpose must fail, so that a validator that accepts
// anything cannot pass the check.
'use strict';
const fs = require('fs');
const {Fhir} = require(process.argv[3]);

const fhir = new Fhir();
const bundle = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); };
const errors = (resource) =>
    fhir.validate(resource).messages.filter((m) => m.severity === 'error');

check(bundle.resourceType === 'Bundle' && bundle.type === 'collection', 'a collection Bundle');
for (const [where, resource] of [['Bundle', bundle],
                                 ...bundle.entry.map((e, i) => [`entry ${i}`, e.resource])]) {
    const found = errors(resource);
    check(found.length === 0, `${where} validates: ${JSON.stringify(found)}`);
}

const byType = (type) => bundle.entry.filter((e) => e.resource.resourceType === type);
const questionnaire = byType('Questionnaire')[0].resource;
check(questionnaire.item.map((i) => i.linkId).join() ===
          Array.from({length: 18}, (_, i) => String(i + 1)).join(),
      'the Questionnaire has the items "1" to "18"');
check(questionnaire.item.every((i) => i.type === 'integer'), 'integer items');
const codeSystem = byType('CodeSystem')[0].resource;
const codes = new Set(codeSystem.concept.map((c) => c.code));

const responses = byType('QuestionnaireResponse');
const observations = byType('Observation');
check(responses.length === Number(process.argv[4]), `${process.argv[4]} responses`);
check(observations.length === 9 * responses.length, 'nine Observations per response');
for (const response of responses) {
    check(response.resource.item.length === 18, '18 answers');
    const derived = observations.filter(
        (o) => o.resource.derivedFrom[0].reference === response.fullUrl);
    check(derived.length === 9, 'nine Observations derived from each response');
    check(derived.every((o) => o.resource.effectiveDateTime === response.resource.authored),
          'effective on the date the response was authored');
}
for (const {resource} of observations) {
    for (const concept of [resource.code, ...(resource.component || []).map((c) => c.code)])
        check(concept.coding[0].system === codeSystem.url && codes.has(concept.coding[0].code),
              `code ${concept.coding[0].code} defined in the code system`);
}

// Broken on purpose: a missing status, a string for an integer.
const copy = (resource) => JSON.parse(JSON.stringify(resource));
const noStatus = copy(observations[0].resource);
delete noStatus.status;
check(errors(noStatus).length > 0, 'an Observation without status fails');
const textAnswer = copy(responses[0].resource);
textAnswer.item[0].answer[0].valueInteger = '2';
check(errors(textAnswer).length > 0, 'a text answer to an integer item fails');

for (const failure of failures)
    console.log(`FAILED: ${failure}`);
console.log(failures.length === 0
                ? `FHIR Bundle: ${bundle.entry.length} resources valid`
                : `FHIR Bundle: ${failures.length} checks failed`);
process.exit(failures.length === 0 ? 0 : 1);
