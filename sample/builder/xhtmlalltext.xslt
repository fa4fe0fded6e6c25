<?xml version="1.0" encoding="UTF-8"?>
<!-- Renders an act. The text of elements that it does not know comes through as it is. The page
     states no language, because its text is translated and its markup is not. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" doctype-system="about:legacy-compat"/>

  <xsl:template match="/">
    <html>
      <head>
        <title><xsl:value-of select="*/title"/></title>
        <style>
          body { max-width: 42em; margin: 2em auto; padding: 0 1em; font: 18px/1.5 serif; }
          h1 { font-size: 1.5em; line-height: 1.25; text-align: center; }
          h2 { font-size: 1.1em; margin: 1.5em 0 0.5em; }
          .issuer, .details { margin: 0; text-align: center; color: #555; }
          .signature { margin-top: 2em; text-align: right; font-style: italic; }
          table { width: 100%; border-collapse: collapse; }
          th, td { padding: 0.25em 0.75em; border: 1px solid #999; text-align: left; }
        </style>
      </head>
      <body><xsl:apply-templates/></body>
    </html>
  </xsl:template>

  <xsl:template match="title"><h1><xsl:apply-templates/></h1></xsl:template>
  <xsl:template match="article"><section><xsl:apply-templates/></section></xsl:template>
  <xsl:template match="heading"><h2><xsl:apply-templates/></h2></xsl:template>

  <xsl:template match="issuer | details | signature">
    <p class="{name()}"><xsl:apply-templates/></p>
  </xsl:template>

  <!-- Without their attributes, so that a text cannot put a script into the page. -->
  <xsl:template match="p | b | i | ol | ul | li | table | tr | th | td">
    <xsl:element name="{name()}"><xsl:apply-templates/></xsl:element>
  </xsl:template>
</xsl:stylesheet>
