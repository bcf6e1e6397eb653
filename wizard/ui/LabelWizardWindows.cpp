/*
 * Connects the controller's window interfaces to the real Qt forms. Register stores the document
 * maker and installs the one Windows object. From then on a request for a window makes a new
 * document view and wraps it with its form in a handle. The controller owns the handle, and
 * destroying it takes the window down.
 */
#include "wizard/ui/LabelWizardWindows.h"

#include "model/classAtomCol.h"
#include "core/ProgramObjects.h"
#include "wizard/LabelWizardWindowService.h"
#include "wizard/classLabelWizard_Window.h"
#include "wizard/ILabelWizardDocument.h"
#include "wizard/ui/frmLabelWizard.h"
#include "wizard/ui/frmLabelWizerdMini.h"

#include <QApplication>
#include <QPointer>

namespace {

// The wizard on the current document; it unloads with the handle.
class WizardHandle : public ILabelWizardDialog {
public:
    // The form is given a reference to the document, so the document must exist first. Members are
    // built in declaration order, hence m_doc stands above m_form; destruction runs the other way
    // round and the form goes first.
    explicit WizardHandle(std::unique_ptr<ILabelWizardDocument> doc)
        : m_doc(std::move(doc)), m_form(std::make_unique<frmLabelWizard>(*m_doc))
    {
    }
    void Friend_PreLoadInit(int16_t a, int16_t b) override { m_form->Friend_PreLoadInit(a, b); }
    void ShowModal() override { m_form->ShowModal(); }
    bool ActionIsLaunchMiniWindow() const override { return m_form->ActionIsLaunchMiniWindow(); }
    int32_t ActionReturnFromMiniWindowMajorTab() const override { return m_form->ActionReturnFromMiniWindowMajorTab(); }
    int32_t ActionReturnFromMiniWindowMinorTab() const override { return m_form->ActionReturnFromMiniWindowMinorTab(); }

private:
    std::unique_ptr<ILabelWizardDocument> m_doc;
    std::unique_ptr<frmLabelWizard> m_form;
};

// The tips window; the handle unloads it unless the user closed it already.
class TipsHandle : public ILabelWizardTips {
public:
    explicit TipsHandle(std::unique_ptr<ILabelWizardDocument> doc)
        : m_doc(std::move(doc)), m_form(new frmLabelWizerdMini(m_doc.get()))
    {
        // Closing the window must only hide it, since its deletion is the handle's task.
        m_form->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    ~TipsHandle() override
    {
        // The QPointer turns null if the form was deleted elsewhere, and then nothing is left to
        // do. Otherwise the window vanishes at once and is deleted when control is back in the
        // event loop.
        if (m_form) {
            m_form->hide();
            m_form->deleteLater();
        }
    }
    void PreloadSetTipsContext(int32_t a, int32_t b) override { m_form->PreloadSetTipsContext(a, b); }
    void Show() override
    {
        m_form->Form_Load();
        m_form->show();
        // Lets the new window paint before it is brought to the front.
        QApplication::processEvents();
        m_form->raise();
    }

private:
    std::unique_ptr<ILabelWizardDocument> m_doc;
    QPointer<frmLabelWizerdMini> m_form;
};

// The windows on document views the registered maker gives; none without one.
class Windows : public ILabelWizardWindows {
public:
    std::unique_ptr<ILabelWizardDialog> NewWizard() override
    {
        auto doc = newDocument();
        // No document gives a null handle, which the controller takes as nothing to show.
        return doc ? std::make_unique<WizardHandle>(std::move(doc)) : nullptr;
    }
    std::unique_ptr<ILabelWizardTips> NewTips() override
    {
        auto doc = newDocument();
        return doc ? std::make_unique<TipsHandle>(std::move(doc)) : nullptr;
    }
    void UnSelectAll() override
    {
        // Without a current document there is no collection and nothing to deselect.
        if (classAtomCol* bucket = CurrentDocument::Bucket())
            bucket->UnSelectAll(true, 1);
    }

private:
    static std::unique_ptr<ILabelWizardDocument> newDocument()
    {
        const auto& make = WizardDocumentMaker();
        // Calling an empty std::function would throw, so an unset maker yields null.
        return make ? make() : nullptr;
    }
};

}

namespace LabelWizardWindows {

void Register(std::function<std::unique_ptr<ILabelWizardDocument>()> newDocument)
{
    // The slot does not own what is installed, so the object has to be static. Registering again
    // replaces the maker and installs the same object.
    static Windows windows;
    WizardDocumentMaker() = std::move(newDocument);
    WizardWindows().Install(&windows);
}

}
