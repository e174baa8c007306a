/*
 * Turns a job's start and end times into the fill of a bar, a moving thumb and a countdown text.
 * The job is only stored when it is set; the display changes at the next UpdateTimeSlider() on a
 * visible bar.
 */
#include "widgets/CTimeSlider.h"

#include "base/Strings.h"
#include "data/GameData.h"
#include "engine/text/Label.h"

namespace wuxia {

CTimeSlider::CTimeSlider(const Picture& background, const Picture& progress, MenuItem* button, bool withLabel)
    : ProgressBar(background, progress), m_timeLeft(withLabel ? addCaption("", 20) : nullptr), m_button(button)
{}

void CTimeSlider::needsLayout()
{
    ProgressBar::needsLayout();
    getThumb()->setX(getFraction() * getFullWidth());
}

void CTimeSlider::UpdateTimeSlider()
{
    if (!isVisible())
        return;

    // A running job whose end is not after its start leaves the fill and the text as they were.
    if (!m_job.running) {
        setValue(getMaximum());
    } else if (m_job.startTime < m_job.endTime) {
        const std::int64_t secondsLeft = gameData().GetRestTime(m_job.endTime);
        setRange(0, static_cast<double>(m_job.endTime - m_job.startTime));
        // A job from 100 to 160 with 45 seconds left has the range 60 and the value 15.
        setValue(getMaximum() - static_cast<double>(secondsLeft));
        if (m_timeLeft) {
            m_timeLeft->setColor(kWhite);
            m_timeLeft->setFontSize(15);
            m_timeLeft->setText(utilString::timeTostring(secondsLeft));
        }
    }
    if (m_button)
        m_button->setEnabled(m_job.running);
    if (m_timeLeft)
        m_timeLeft->setVisible(m_job.running);
}

} // namespace wuxia
