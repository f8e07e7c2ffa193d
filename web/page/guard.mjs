// Event handlers that report what they failed at instead of losing it: a
// thrown error or a rejected promise goes to the page's failure report.

let report = (error) => console.error(error);

export function setFailureReport(handler) {
  report = handler;
}

export function guarded(handler) {
  return (...args) => {
    try {
      const result = handler(...args);
      if (result instanceof Promise) result.catch((error) => report(error));
      return result;
    } catch (error) {
      report(error);
      return undefined;
    }
  };
}
