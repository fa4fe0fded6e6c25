/*
 * Replaces libxslt's default security rules and both libraries' error printers on construction,
 * and puts back on destruction the values that the member initialisers saved beforehand.
 */
#include "companions/datetext/confinement.h"

#include <new>

namespace vrk::datetext {
namespace {

void PrintNothing(void*, const char*, ...) {}

}  // namespace

Confinement::Confinement() {
  // Null rules would become a default that forbids nothing. Nothing global has changed yet, so
  // throwing here leaves nothing to restore.
  if (!rules_) throw std::bad_alloc();
  for (const xsltSecurityOption access :
       {XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
        XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK}) {
    xsltSetSecurityPrefs(rules_.get(), access, xsltSecurityForbid);
  }
  xsltSetDefaultSecurityPrefs(rules_.get());
  xmlSetGenericErrorFunc(nullptr, PrintNothing);
  xsltSetGenericErrorFunc(nullptr, PrintNothing);
}

Confinement::~Confinement() {
  // Members are destroyed after this body, so the rules are freed only once the default no longer
  // points to them.
  xsltSetGenericErrorFunc(host_xslt_context_, host_xslt_printer_);
  xmlSetGenericErrorFunc(host_xml_context_, host_xml_printer_);
  xsltSetDefaultSecurityPrefs(host_rules_);
}

}  // namespace vrk::datetext
