// Keeps libxml2 and libxslt away from files, the network and standard error.
#pragma once

#include <libxslt/security.h>
#include <libxslt/xsltutils.h>

#include "companions/datetext/xml.h"

namespace vrk::datetext {

/// While this object lives, a stylesheet can read and write nothing and the libraries print
/// nothing. These settings belong to the whole process, so the host's own are put back afterwards.
class Confinement {
 public:
  Confinement();
  ~Confinement();

 private:
  Owned<xsltSecurityPrefs, xsltFreeSecurityPrefs> rules_{xsltNewSecurityPrefs()};
  xsltSecurityPrefs* const host_rules_ = xsltGetDefaultSecurityPrefs();
  const xmlGenericErrorFunc host_xml_printer_ = xmlGenericError;
  void* const host_xml_context_ = xmlGenericErrorContext;
  const xmlGenericErrorFunc host_xslt_printer_ = xsltGenericError;
  void* const host_xslt_context_ = xsltGenericErrorContext;
};

}  // namespace vrk::datetext
