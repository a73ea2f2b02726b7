/*
 * Ties the life of the learner's record to one object. The constructor creates the store, installs
 * it as the current record and arms an event filter; the filter waits for a paint in the window
 * named "alap", then opens the store. The destructor takes the store out of use before the members
 * go.
 */
#include "app/program_record.h"

#include "core/learner_record.h"
#include "record/record_store.h"
#include "ui/record_feedback.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

// Opens the record once a widget of the main menu has been painted.
class ProgramRecord::Opener : public QObject
{
public:
    explicit Opener(RecordStore *store) : m_store(store) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window()->objectName() == u"alap"_s) {
            m_menu = static_cast<QWidget *>(watched)->window();
            qApp->removeEventFilter(this);
            // Queued, so that the paint is finished first and the file is opened from the event
            // loop.
            QMetaObject::invokeMethod(this, &Opener::open, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void open()
    {
        if (m_store->open(RecordStore::Opening::CreateFolderAndFile))
            return;
        // Over the menu, which the learner is looking at.
        tellRecordFault(m_menu);
    }

    RecordStore *m_store;
    QPointer<QWidget> m_menu;
};

ProgramRecord::ProgramRecord(const QString &file)
{
    if (file.isEmpty())
        return;
    m_store = std::make_unique<RecordStore>(file);
    setLearnerRecord(m_store.get());
    m_opener = std::make_unique<Opener>(m_store.get());
}

ProgramRecord::~ProgramRecord()
{
    // Must come before m_store frees the store, or the installed record would point to a destroyed
    // object.
    if (m_store)
        setLearnerRecord(nullptr);
}

} // namespace zumpo
