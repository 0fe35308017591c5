/*
 * A consent flow driven by preset outcomes: updates and forms change the status at once, and the
 * callback follows after delayFrames.
 */
#include "platform/doubles/ConsentDouble.h"

namespace platform {

void ConsentDouble::answer(std::function<void(ConsentStatus)> done) const {
    // The status is copied now, so a change made before delivery does not alter this answer.
    Scripted{true, delayFrames}.deliver([done = std::move(done), s = status_] {
        if (done) done(s);
    });
}

void ConsentDouble::requestUpdate(bool underAge, std::function<void(ConsentStatus)> done) {
    ++updateCalls;
    lastUnderAge = underAge;
    status_ = statusAfterUpdate;
    answer(std::move(done));
}

void ConsentDouble::showForm(std::function<void(ConsentStatus)> done) {
    ++formShows;
    // Showing a form that is not required leaves the status alone.
    if (formRequired()) status_ = statusAfterForm;
    answer(std::move(done));
}

ConsentChoices ConsentDouble::choices() const { return ConsentChoices::behind(status_, lastUnderAge, choicesAfterForm); }

void ConsentDouble::askAge(std::function<void(int)> done) {
    ++ageQuestions;
    // The question is still counted, but done is dropped.
    if (!age) return;
    Scripted{true, delayFrames}.deliver([done = std::move(done), a = *age] {
        if (done) done(a);
    });
}

} // namespace platform
