/*
 * Reflects a line, has it drawn and keeps the trace; with no reflection nothing is drawn and the
 * trace has only its start.
 */
#include "trace/tracedline.h"

#include "trace/tracebuilder.h"

TracedLine traceLine(DrawingMethod method, const ThickLine& line) {
    TracedLine traced;
    traced.method = method;
    traced.line = line;
    traced.reflection = reflectionFor(line.start, line.end);
    TraceBuilder builder(line.start);
    if (traced.reflection) {
        ThickLine reflected = line;
        reflected.end = traced.reflection->toFirstOctant(line.start, line.end);
        traced.terms = LineTerms(reflected.start, reflected.end);
        if (traced.reflection->isIdentity()) {
            drawLine(method, reflected, builder, &builder);
        } else {
            // Cells pass through the painter and are recorded back in place; the observer's terms
            // stay those of the reflected line.
            ReflectingPainter painter(*traced.reflection, line.start, builder);
            drawLine(method, reflected, painter, &builder);
        }
    }
    traced.trace = builder.take();
    return traced;
}
